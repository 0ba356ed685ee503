/*
 * Decides, from the desktop entry that opens adventures, whether they are associated with this
 * program, and turns that answer into the question for the player.
 */
#include "runner/tools/associations.h"

namespace vortan::runner {

namespace {

std::string trimmed(const std::string& text) {
    // Blanks, tabs and line breaks around the handler are dropped, so a trailing line break cannot
    // spoil a match.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

AssociationState adventure_association(const std::string& default_handler) {
    const std::string handler = trimmed(default_handler);
    if (handler.empty()) return AssociationState::kNotSetUp;
    // The entry of either program counts as registered.
    if (handler == platform::kRunnerDesktopId || handler == platform::kGeneratorDesktopId)
        return AssociationState::kRegistered;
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

}  // namespace vortan::runner
