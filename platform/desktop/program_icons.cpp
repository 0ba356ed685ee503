#include "platform/desktop/program_icons.h"

#include <QFile>

// The pictures are linked in from a static library: registered on first use.
static void register_icon_resources() { Q_INIT_RESOURCE(vortan_icons); }

namespace vortan::platform {

QIcon desktop_icon(const QString& name) {
    static const bool registered = (register_icon_resources(), true);
    (void)registered;
    QString file = name;
    file.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString path = QStringLiteral(":/vortan/icons/") + file + QStringLiteral(".svg");
    if (!QFile::exists(path)) return {};
    return QIcon(path);
}

}  // namespace vortan::platform
