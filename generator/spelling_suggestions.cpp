/*
 * Builds the dialog state for an unknown word from the index words filed under the folded word's
 * sound code, preselecting the closest one or the single case-only match.
 */
#include "generator/spelling_suggestions.h"

#include "generator/spelling_letters.h"

namespace vortan::spelling {

namespace {

// How many characters `listed` (as written) shares with `lowered` from the start.
std::size_t common_start(std::string_view listed, std::string_view lowered) {
    // Counts characters, not bytes, and compares the listed word as written: "Robert" against
    // "robrt" shares nothing, since R and r differ.
    std::size_t shared = 0;
    for (std::size_t pos = 0; pos < listed.size() && pos < lowered.size();) {
        const TextCharacter a = character_at(listed, pos);
        const TextCharacter b = character_at(lowered, pos);
        if (a.code != b.code || a.size != b.size) break;
        pos += a.size;
        ++shared;
    }
    return shared;
}

}  // namespace

Suggestions list_alternates(std::string_view unknown_word, const WordIndex& index) {
    Suggestions result;
    const std::string lowered = fold_case(trim_blanks(unknown_word));
    if (lowered.empty()) return result;
    const std::vector<std::string_view> listed = index.words_with_code(sound_code(lowered));
    // No word of that sound: the list stays disabled and Change To keeps the word as typed.
    if (listed.empty()) {
        result.lines.emplace_back(kNoSuggestions);
        result.change_to = std::string(unknown_word);
        return result;
    }
    result.enabled = true;
    std::size_t longest = 0;
    for (const std::string_view word : listed) {
        // A case-only match ends the search even after other words were listed.
        if (fold_case(word) == lowered) {
            // The same word in other capitals: the one suggestion.
            result.lines = {std::string(word)};
            result.chosen = 0;
            result.change_to = std::string(word);
            return result;
        }
        result.lines.emplace_back(word);
        const std::size_t shared = common_start(word, lowered);
        // Strictly longer only, so among equal starts the first listed word is kept; when none
        // shares even one character, nothing is preselected.
        if (shared > longest) {
            longest = shared;
            result.chosen = result.lines.size() - 1;
            result.change_to = std::string(word);
        }
    }
    if (!result.chosen) result.change_to = std::string(unknown_word);
    return result;
}

}  // namespace vortan::spelling
