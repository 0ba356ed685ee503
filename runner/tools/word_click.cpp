/*
 * Decides what a left click on a word of the output does by trying, in order: a verb left waiting
 * on the input line, an object in sight whose name or alias matches exactly, a character in the
 * player's room matched without regard to case, and a direction word. Anything else is simply
 * appended to the input line. command_menu supplies the fixed right-click list. Its "..." entries
 * fill the input line with exactly the verbs that the first test of word_click recognises.
 */
#include "runner/tools/word_click.h"

#include <algorithm>
#include <array>

#include "runner/state/object_queries.h"
#include "runner/text/sentences.h"

namespace vortan::runner {

namespace {

constexpr std::array<const char*, 12> kDirectionWords = {
    "north", "south", "east", "west", "in", "out", "up", "down", "northeast", "southeast", "southwest", "northwest"};

// Lines the right click's menu leaves waiting for the thing to act on.
constexpr std::array<const char*, 4> kWaitingVerbs = {"Open ", "Close ", "Pull ", "Push "};

// Matching is exact and case-sensitive, which is why the direction test is given the lowered word.
bool is_one_of(const std::string& text, const auto& words) {
    return std::any_of(words.begin(), words.end(), [&text](const char* each) { return text == each; });
}

std::vector<ClickChoice> object_menu(const Adventure& adv, int ob) {
    const Object& obj = adv.objects[static_cast<size_t>(ob)];
    // The typed commands use the name with its definite prefix, while the "Type" entry appends
    // only the bare name.
    const std::string named = definite(obj.prefix) + " " + obj.name;
    std::vector<ClickChoice> menu;
    menu.push_back({"Examine " + named, ClickEffect::kType, "Examine " + named});
    if (!obj.is_static) {
        // Static objects get no take or drop entry. Whether the object is held decides between
        // Drop and Pick up.
        const std::string verb = is_held(adv, ob) ? "Drop " : "Pick up ";
        menu.push_back({verb + named, ClickEffect::kType, verb + named});
    }
    menu.push_back({"Type \"" + obj.name + "\"", ClickEffect::kAppend, obj.name});
    return menu;
}

std::vector<ClickChoice> character_menu(const Character& person) {
    const std::string& name = person.name;
    return {
        {"Examine " + name, ClickEffect::kType, "Examine " + name},
        {"Ask " + name + " about...", ClickEffect::kFill, "Ask " + name + " about "},
        {"Give " + name + "...", ClickEffect::kFill, "Give " + name + " "},
        {"Hit " + name, ClickEffect::kType, "Hit " + name},
    };
}

}  // namespace

WordClick word_click(const Adventure& adv, const std::string& word, const std::string& input_line) {
    if (word.empty()) return {};
    // After "Open " and the like the word is what to act on.
    if (is_one_of(input_line, kWaitingVerbs)) return {ClickMenu::kNone, {{"", ClickEffect::kAppend, word + " "}}};

    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) {
        const Object& obj = adv.objects[static_cast<size_t>(ob)];
        // The first object in list order that matches wins, and only if it is in sight. Object
        // names are compared with case, unlike character names, and an empty alias is skipped.
        if ((obj.name == word || (!obj.alias.empty() && obj.alias == word)) && object_in_sight(adv, ob))
            return {ClickMenu::kObject, object_menu(adv, ob)};
    }
    const std::string lower_word = to_lower(word);
    // Characters are offered only on an empty input line, so a click on a name partway through a
    // command appends the name instead.
    if (input_line.empty()) {
        for (const Character& person : adv.characters) {
            // Characters outside the player's room, or whose location is not a valid room, are
            // never matched.
            if (person.location != adv.player.room || !adv.valid_room(person.location)) continue;
            if (to_lower(person.name) == lower_word ||
                (!person.descriptor.empty() && to_lower(person.descriptor) == lower_word))
                return {ClickMenu::kCharacter, character_menu(person)};
        }
    }
    // A direction is typed at once with the word exactly as clicked; only the test uses the
    // lowered form.
    if (is_one_of(lower_word, kDirectionWords)) return {ClickMenu::kNone, {{"", ClickEffect::kType, word}}};
    return {ClickMenu::kNone, {{"", ClickEffect::kAppend, word + " "}}};
}

std::vector<ClickChoice> command_menu() {
    return {
        {"Look", ClickEffect::kType, "Look"},
        {"Inventory", ClickEffect::kType, "Inventory"},
        {"Open...", ClickEffect::kFill, "Open "},
        {"Close...", ClickEffect::kFill, "Close "},
        {"Push...", ClickEffect::kFill, "Push "},
        {"Pull...", ClickEffect::kFill, "Pull "},
        {"Cancel", ClickEffect::kNone, ""},
    };
}

}  // namespace vortan::runner
