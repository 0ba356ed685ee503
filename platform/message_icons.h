// The icon of a notice (model/notice.h) as a Qt message box shows it.
#pragma once

#include <QMessageBox>

#include "model/notice.h"

namespace vortan::platform {

QMessageBox::Icon message_box_icon(Icon icon);

}  // namespace vortan::platform
