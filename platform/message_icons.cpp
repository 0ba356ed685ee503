/*
 * Maps a notice's icon onto the Qt message box icon; Icon::kNone, like any value the switch does
 * not name, gives NoIcon.
 */
#include "platform/message_icons.h"

namespace vortan::platform {

QMessageBox::Icon message_box_icon(Icon icon) {
    switch (icon) {
    case Icon::kInformation: return QMessageBox::Information;
    case Icon::kWarning: return QMessageBox::Warning;
    case Icon::kError: return QMessageBox::Critical;
    case Icon::kQuestion: return QMessageBox::Question;
    case Icon::kNone: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace vortan::platform
