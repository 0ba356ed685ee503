/*
 * Decides from the arguments whether the uninstaller answers on the console or opens its window.
 * Only a lone --help or --version is answered, on `out` with status 0. No arguments gives -1, so
 * the caller goes on to the window. Anything else is written to `err` with the usage text and
 * gives status 2.
 */
#include "uninstall/command_line.h"

#include <string>
#include <string_view>

namespace vortan::uninstall {
namespace {

constexpr char kVersion[] = "3.90";
constexpr char kReleaseNumber[] = "19";

constexpr char kUsage[] =
    "usage: uninstall [--help | --version]\n"
    "Removes the VORTAN Generator's and Runner's files, file-type registrations\n"
    "and settings for the user who runs it, after asking in a window what to remove.\n"
    "Programs installed by the system's package manager are left to it.\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int answer_command_line(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
    // With no arguments the window opens; argv[0] alone is the program's name.
    if (argc < 2) return -1;
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") {
        out << kUsage;
        return 0;
    }
    if (argc == 2 && first == "--version") {
        out << "uninstall (VORTAN) " << kVersion << " release " << kReleaseNumber << "\n";
        return 0;
    }
    // Qt's own window options (-style, -platform ...) are not taken either: the
    // uninstaller must not start on a misspelt word.
    err << "uninstall: " << (argc == 2 ? "unknown option \"" + std::string(first) + "\"" : std::string("too many arguments"))
        << "\n"
        << kUsage;
    return 2;
}

}  // namespace vortan::uninstall
