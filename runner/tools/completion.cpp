/*
 * Completes the last word of a command line. The word before it picks the candidates: the verb
 * table for the first word, and otherwise object names and aliases or character names and
 * descriptors, filtered by where they are and whether they were seen. complete_word tries the
 * candidates in list order, ignoring case, and returns the first whose start matches what was
 * typed. A first word must also reach its verb's minimum number of letters.
 */
#include "runner/tools/completion.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

struct Verb {
    const char* word;
    // "north" comes before "northeast", and "northeast" needs 6 letters, so "nor" completes to
    // "north" while "northe" completes to "northeast".
    size_t minimum;  // letters to type before the verb is offered
};

// In the order of trial.
constexpr Verb kVerbs[] = {
    {"again", 2},    {"ask", 0},       {"attack", 2},    {"block", 2},    {"break", 2},   {"buy", 0},
    {"clean", 3},    {"climb", 3},     {"close", 0},     {"cut", 0},      {"destroy", 2}, {"down", 0},
    {"drink", 3},    {"drop", 2},      {"eat", 2},       {"east", 0},     {"enter", 2},   {"examine", 2},
    {"feed", 0},     {"fight", 0},     {"find", 0},      {"get", 0},      {"give", 0},    {"hit", 0},
    {"in", 2},       {"inventory", 0}, {"jump", 0},      {"kick", 0},     {"kill", 3},    {"kiss", 3},
    {"lie", 2},      {"lift", 2},      {"light", 2},     {"listen", 2},   {"locate", 3},  {"look", 0},
    {"move", 0},     {"north", 0},     {"northeast", 6}, {"northwest", 6}, {"open", 2},   {"out", 0},
    {"pick", 0},     {"press", 2},     {"pull", 3},      {"punch", 3},    {"push", 3},    {"put", 0},
    {"read", 0},     {"remove", 3},    {"restore", 3},   {"run", 2},      {"say", 2},     {"sell", 3},
    {"shake", 2},    {"shout", 3},     {"sit", 2},       {"sleep", 2},    {"smash", 3},   {"smell", 2},
    {"south", 0},    {"southeast", 6}, {"southwest", 6}, {"stand", 2},    {"status", 4},  {"stop", 3},
    {"take", 0},     {"talk", 3},      {"turn", 2},      {"unblock", 3},  {"unlock", 2},  {"up", 0},
    {"wait", 2},     {"wash", 2},      {"wear", 2},      {"west", 0},     {"where is", 2}, {"whistle", 2},
};

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// An exact, case-sensitive comparison; complete_word passes the previous word already lowered.
bool one_of(const std::string& word, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&word](const char* each) { return word == each; });
}

void add(std::vector<std::string>& out, const std::string& word) {
    if (!word.empty()) out.push_back(word);
}

// The name and the alias are offered separately, each with the same suffix; an empty one is
// skipped.
void add_object(std::vector<std::string>& out, const Object& obj, const char* suffix = "") {
    if (!obj.name.empty()) out.push_back(obj.name + suffix);
    if (!obj.alias.empty()) out.push_back(obj.alias + suffix);
}

void add_characters_here(std::vector<std::string>& out, const Adventure& adv) {
    for (const Character& ch : adv.characters)
        if (ch.seen && ch.location == adv.player.room && adv.valid_room(ch.location)) {
            add(out, ch.name);
            add(out, ch.descriptor);
        }
}

}  // namespace

std::vector<std::string> completion_candidates(const Adventure& adv, const std::string& previous) {
    std::vector<std::string> out;
    const int objects = static_cast<int>(adv.objects.size());
    // Offers every object for which `wanted` is true, in table order, so an earlier object wins a
    // shared prefix.
    auto each_object = [&](auto&& wanted, const char* suffix = "") {
        for (int ob = 0; ob < objects; ++ob)
            if (wanted(ob, adv.objects[static_cast<size_t>(ob)])) add_object(out, adv.objects[static_cast<size_t>(ob)], suffix);
    };
    if (previous.empty()) {
        for (const Verb& verb : kVerbs) out.push_back(verb.word);
    } else if (previous == "read") {
        for (int ob = 0; ob < objects; ++ob) {
            const Object& obj = adv.objects[static_cast<size_t>(ob)];
            // Only the names of readable objects that are seen and in sight are offered, not their
            // aliases.
            if (obj.readable && obj.seen && object_in_sight(adv, ob)) add(out, obj.name);
        }
    } else if (one_of(previous, {"the", "locate", "find"})) {
        // Seen objects anywhere, then seen characters anywhere, with their names lowered.
        each_object([](int, const Object& obj) { return obj.seen != 0; });
        for (const Character& ch : adv.characters)
            if (ch.seen) {
                add(out, lower(ch.name));
                add(out, lower(ch.descriptor));
            }
    } else if (one_of(previous, {"is", "to", "hit", "punch", "kick", "kill", "ask", "attack"})) {
        add_characters_here(out, adv);
    } else if (one_of(previous, {"x", "ex", "examine", "with", "and", "a", "in", "pull", "push", "open", "close", "on",
                                 "inside", "except", "but"})) {
        each_object([&adv](int ob, const Object& obj) { return obj.seen && object_in_sight(adv, ob); });
        add_characters_here(out, adv);
    } else if (one_of(previous, {"get", "take", "up", "pick"})) {
        // Objects that are held or worn are left out.
        each_object([&adv](int ob, const Object& obj) {
            return obj.seen && !obj.is_static && object_in_sight(adv, ob) && obj.location != loc::kHeld &&
                   obj.location != loc::kWorn;
        });
    } else if (one_of(previous, {"drop", "down", "put", "eat", "drink", "wear"})) {
        // Held objects come first, then worn ones; the worn pass does not test seen.
        each_object([](int, const Object& obj) { return obj.seen && !obj.is_static && obj.location == loc::kHeld; });
        each_object([](int, const Object& obj) { return !obj.is_static && obj.location == loc::kWorn; });
    } else if (one_of(previous, {"remove", "off"})) {
        each_object([](int, const Object& obj) { return !obj.is_static && obj.location == loc::kWorn; });
    } else if (previous == "give") {
        // " to" is added to each held object, so the completed line runs on to the receiver: "give
        // la" becomes "give lamp to".
        each_object([](int, const Object& obj) { return !obj.is_static && obj.location == loc::kHeld; }, " to");
        add_characters_here(out, adv);
    }
    // Any other previous word gives no candidates, and so no completion.
    return out;
}

std::optional<Completion> complete_word(const Adventure& adv, const std::string& line) {
    const size_t last_space = line.rfind(' ');
    const std::string current = last_space == std::string::npos ? line : line.substr(last_space + 1);
    // A line that ends in a blank has nothing to complete.
    if (current.empty()) return std::nullopt;
    std::string previous;
    const bool first_word = last_space == std::string::npos;
    if (!first_word) {
        // This is the blank before the previous word; the test for 0 keeps last_space - 1 from
        // wrapping. "get la" has no such blank, so previous is "get".
        const size_t before = last_space == 0 ? std::string::npos : line.rfind(' ', last_space - 1);
        previous = lower(line.substr(before == std::string::npos ? 0 : before + 1,
                                     before == std::string::npos ? last_space : last_space - before - 1));
        // Nothing follows a word that nothing was typed after.
        if (previous.empty()) return std::nullopt;
    }
    const std::string typed = lower(current);
    for (const std::string& word : completion_candidates(adv, previous)) {
        // Candidates shorter than the typed text, or not starting with it (ignoring case), are
        // skipped.
        if (word.size() < typed.size() || lower(word).compare(0, typed.size(), typed) != 0) continue;
        if (first_word) {
            // On the first word every candidate comes from kVerbs, so this search always finds its
            // entry.
            const Verb* verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                            [&word](const Verb& v) { return word == v.word; });
            if (typed.size() < verb->minimum) continue;
        }
        // A word typed in full wins: "in" is not turned into "inventory".
        if (word.size() == typed.size()) return std::nullopt;
        Completion done;
        // The letters typed stay as typed; only the rest of the word is added.
        done.added = word.substr(typed.size());
        // current is the tail of line, so appending the rest of the word completes it in place.
        done.line = line + done.added;
        return done;
    }
    return std::nullopt;
}

}  // namespace vortan::runner
