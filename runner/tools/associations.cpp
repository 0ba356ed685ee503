#include "runner/tools/associations.h"

#include <cctype>

namespace vortan::runner {

namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A program path as the Exec key reads it: quoted when it holds anything
// but plain characters, with the quoting's own characters escaped, and
// every backslash then doubled as the desktop file's string syntax asks.
std::string exec_argument(const std::string& path) {
    bool plain = !path.empty();
    for (char ch : path)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == '.' || ch == '-' || ch == '_' ||
              ch == '+' || ch == ',' || static_cast<unsigned char>(ch) >= 0x80))
            plain = false;
    if (plain) return path;
    std::string quoted = "\"";
    for (char ch : path) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') quoted += '\\';
        if (ch == '%') quoted += '%';  // a field code otherwise
        quoted += ch;
    }
    quoted += '"';
    std::string escaped;
    for (char ch : quoted) {
        if (ch == '\\') escaped += '\\';
        escaped += ch;
    }
    return escaped;
}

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

AssociationState adventure_association(const std::string& default_handler) {
    const std::string handler = trimmed(default_handler);
    if (handler.empty()) return AssociationState::kNotSetUp;
    if (handler == kRunnerDesktopId || handler == kGeneratorDesktopId) return AssociationState::kRegistered;
    return AssociationState::kOtherProgram;
}

std::string association_question(AssociationState state) {
    switch (state) {
    case AssociationState::kRegistered: return {};
    case AssociationState::kNotSetUp: return "VORTAN Runner has not been fully set up.  Would you like to do this now?";
    case AssociationState::kOtherProgram:
        return "TAF files are not correctly associated.  Would you like to associate them now?";
    }
    return {};
}

std::string runner_desktop_entry(const std::string& program_path) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=VORTAN Runner\n"
           "GenericName=Text Adventure Player\n"
           "Comment=Play text adventures written with the VORTAN Generator\n"
           "Exec=" + exec_argument(program_path) + " %f\n"
           "Terminal=false\n"
           "Categories=Game;AdventureGame;\n"
           "MimeType=" + std::string(kAdventureMimeType) + ";\n";
}

std::string mime_package(const std::string& mime_type, const std::string& comment, const std::string& extension) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + xml_text(mime_type) + "\">\n"
           "    <comment>" + xml_text(comment) + "</comment>\n"
           "    <glob pattern=\"*." + xml_text(extension) + "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

}  // namespace vortan::runner
