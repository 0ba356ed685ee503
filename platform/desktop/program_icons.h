// The pictures of the programs and of their file types, built into the
// programs: the same SVG files as the installed icon theme holds, so that a
// window shows the icon the desktop shows for its program.
#pragma once

#include <QIcon>
#include <QString>

namespace vortan::platform {

// The icon theme's name of the Runner's and the Generator's icons, as the
// desktop entries' Icon keys name them.
inline constexpr char kRunnerIconName[] = "vortan-taleplay";
inline constexpr char kGeneratorIconName[] = "vortan-taleforge";

// `name`: a program's icon name above, or a file type's MIME type
// ("application/x-vortan-adventure"), whose icon the theme names with a dash
// for the slash. A null icon for any other name.
QIcon desktop_icon(const QString& name);

}  // namespace vortan::platform
