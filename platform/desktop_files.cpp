/*
 * Builds the text of freedesktop shared-mime-info packages and .desktop entries. mime_package
 * writes one file type as XML, runner_program and generator_program hold fixed descriptions of the
 * two programs, and desktop_entry turns such a description into an entry. It lists the MIME types
 * the program opens and puts the program path, quoted by exec_argument, into the Exec line.
 */
#include "platform/desktop_files.h"

#include <cctype>

namespace vortan::platform {

namespace {

// These four characters are escaped because they could end element text or a double-quoted
// attribute early.
std::string xml_text(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '&') out += "&amp;";
        else if (ch == '<') out += "&lt;";
        else if (ch == '>') out += "&gt;";
        else if (ch == '"') out += "&quot;";
        else out += ch;
    }
    return out;
}

}  // namespace

std::string mime_package(const FileType& type) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" + xml_text(type.mime_type) + "\">\n"
        "    <comment>" + xml_text(type.comment) + "</comment>\n";
    // A null parent_type leaves out the sub-class-of element.
    if (type.parent_type) text += "    <sub-class-of type=\"" + xml_text(type.parent_type) + "\"/>\n";
    // An extension of "taf" gives the glob "*.taf".
    text += "    <glob pattern=\"*." + xml_text(type.extension) + "\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n";
    return text;
}

const DesktopProgram& runner_program() {
    // Built on the first call; every later call returns the same object.
    static const DesktopProgram program{"VORTAN Runner",
                                        "Text Adventure Player",
                                        "Play text adventures written with the VORTAN Generator",
                                        kRunnerIconName,
                                        "Game;AdventureGame;",
                                        {&kAdventureType},
                                        "interactive fiction;text adventure;IF;"};
    return program;
}

const DesktopProgram& generator_program() {
    static const DesktopProgram program{"VORTAN Generator",
                                        "Text Adventure Editor",
                                        "Write text adventures for the VORTAN Runner",
                                        kGeneratorIconName,
                                        "Development;Game;",
                                        {&kAdventureType, &kLanguageResourceType, &kModuleType},
                                        "interactive fiction;text adventure;IF;authoring;"};
    return program;
}

std::string desktop_entry(const DesktopProgram& program, const std::string& program_path) {
    std::string types;
    // Each type is followed by ";", so the generator's three types give three semicolon-ended
    // items.
    for (const FileType* type : program.opens) types += std::string(type->mime_type) + ";";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" + std::string(program.name) + "\n"
           "GenericName=" + program.generic_name + "\n"
           "Comment=" + program.comment + "\n"
           "Exec=" + exec_argument(program_path) + " %f\n"
           "Icon=" + program.icon + "\n"
           "Terminal=false\n"
           "Categories=" + program.categories + "\n"
           "MimeType=" + types + "\n"
           "Keywords=" + program.keywords + "\n";
}

std::string exec_argument(const std::string& program_path) {
    // An empty path is never plain, so it comes out as a quoted empty string.
    bool plain = !program_path.empty();
    for (char ch : program_path)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == '.' || ch == '-' || ch == '_' ||
              ch == '+' || ch == ',' || static_cast<unsigned char>(ch) >= 0x80))
            plain = false;
    if (plain) return program_path;
    std::string quoted = "\"";
    for (char ch : program_path) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') quoted += '\\';
        // Percent signs are doubled inside the quotes.
        if (ch == '%') quoted += '%';  // a field code otherwise
        quoted += ch;
    }
    quoted += '"';
    std::string escaped;
    for (char ch : quoted) {
        // A second layer of escaping doubles every backslash for the desktop file's string syntax.
        // For "/opt/my app/run$", the quoted form is "/opt/my app/run\$" and the escaped form is
        // "/opt/my app/run\\$".
        if (ch == '\\') escaped += '\\';
        escaped += ch;
    }
    return escaped;
}

}  // namespace vortan::platform
