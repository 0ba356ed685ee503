// Running the desktop's cache refreshers and asking the package manager:
// looked up on PATH and started with an argument list (never through a shell).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vortan::uninstall {

struct ToolRunner {
    // The program's full path, or an empty string when it is not installed.
    std::function<QString(const QString& name)> find;
    // Runs the program to its end; true when it exited normally with code 0.
    std::function<bool(const QString& program, const QStringList& arguments)> run;
    // True when the system's package manager owns the file, which must then be
    // removed through it. Unset: no file is taken for a packaged one.
    std::function<bool(const QString& path)> owned_by_package;

    static ToolRunner system();
};

}  // namespace vortan::uninstall
