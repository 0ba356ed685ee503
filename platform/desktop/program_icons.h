// The pictures of the programs and of their file types, built into the
// programs: the same SVG files as the installed icon theme holds, so that a
// window shows the icon the desktop shows for its program.
#pragma once

#include <QIcon>
#include <QString>

#include "platform/file_types.h"

namespace vortan::platform {

// `name`: a program's icon name (platform/file_types.h), or a file type's MIME type
// ("application/x-vortan-adventure"), whose icon the theme names with a dash
// for the slash. A null icon for any other name.
QIcon desktop_icon(const QString& name);

}  // namespace vortan::platform
