// Random and adversarial commands for an adventure, for the tests that play
// many commands and compare two ways of doing the same thing.
#pragma once

#include <cctype>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/adventure.h"
#include "model/line_io.h"
#include "model/scrambler.h"
#include "model/taf_body.h"
#include "model/taf_reader.h"

namespace vortan::testing {

// An adventure as the Runner loads it from its file.
inline Adventure in_play_form(const Adventure& stored) {
    LineWriter out;
    write_body(out, stored);
    Adventure adv;
    if (!load_for_play_from_bytes("bench.taf", scrambled(out.bytes()), adv, [] { return 0.5; }).ok())
        throw std::runtime_error("the benchmark adventure does not load");
    return adv;
}

// The words a player might type in this adventure: every word of its
// patterns, the names of its objects and characters, its variables, numbers,
// "all" and punctuation.
inline std::vector<std::string> vocabulary(const Adventure& adv) {
    std::set<std::string> words = {"all", "it", "the", "0", "7", "42", "-3", "seven", "twelve", ",", ".",
                                   "!", "?", "&&", "*", "#", "%", "+percent+", "&lt;", "north", "n", "undo"};
    const auto add_words = [&words](const std::string& text) {
        size_t at = 0;
        while (at < text.size()) {
            const size_t end = std::min(text.find(' ', at), text.size());
            if (end > at) words.insert(text.substr(at, end - at));
            at = end + 1;
        }
    };
    for (const Task& task : adv.tasks) {
        for (const std::string& pattern : task.commands) add_words(pattern);
        for (const std::string& pattern : task.reverse_commands) add_words(pattern);
    }
    for (const Object& o : adv.objects) {
        add_words(o.name);
        add_words(o.alias);
    }
    for (const Character& c : adv.characters) add_words(c.name);
    for (const Variable& v : adv.variables) {
        words.insert(v.name);
        words.insert(std::to_string(v.value));
    }
    return {words.begin(), words.end()};
}

// Random and adversarial commands for one adventure.
class CommandMaker {
public:
    CommandMaker(const Adventure& adv, unsigned seed) : adv_(adv), words_(vocabulary(adv)), dice_(seed) {
        for (const Task& task : adv.tasks)
            for (const std::string& pattern : task.commands)
                if (!pattern.empty()) patterns_.push_back(&pattern);
    }

    std::string next() {
        std::string command;
        switch (roll(8)) {
        case 0: command = ""; break;
        case 1: command = filled(pick_pattern()); break;
        case 2: {  // a prefix of a pattern, filled in
            const std::string whole = filled(pick_pattern());
            command = whole.substr(0, static_cast<size_t>(roll(static_cast<int>(whole.size()) + 1)));
            break;
        }
        case 3: command = filled(pick_pattern()) + " " + word(); break;
        default:
            for (int n = roll(5) + 1; n > 0; --n) command += (command.empty() ? "" : " ") + word();
            break;
        }
        return mangled(command);
    }

private:
    int roll(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(dice_); }
    const std::string& word() { return words_[static_cast<size_t>(roll(static_cast<int>(words_.size())))]; }
    const std::string& pick_pattern() {
        static const std::string none;
        return patterns_.empty() ? none : *patterns_[static_cast<size_t>(roll(static_cast<int>(patterns_.size())))];
    }
    std::string object_name() {
        if (adv_.objects.empty()) return word();
        const Object& o = adv_.objects[static_cast<size_t>(roll(static_cast<int>(adv_.objects.size())))];
        return !o.alias.empty() && roll(2) ? o.alias : o.name;
    }
    // The pattern with its references and stars replaced as a player might.
    std::string filled(const std::string& pattern) {
        std::string out;
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '*') {
                const int r = roll(3);
                out += r == 0 ? "" : r == 1 ? word() : object_name();
            } else if (pattern[i] == '%' && pattern.find('%', i + 1) != std::string::npos && roll(6) != 0) {
                const size_t close = pattern.find('%', i + 1);
                const std::string name = pattern.substr(i + 1, close - i - 1);
                if (name == "object") out += object_name();
                else if (name == "character" && !adv_.characters.empty())
                    out += adv_.characters[static_cast<size_t>(roll(static_cast<int>(adv_.characters.size())))].name;
                else if (name == "number") out += std::to_string(roll(20) - 3);
                else out += word();
                i = close;
            } else {
                out += pattern[i];
            }
        }
        return out;
    }
    // Upper case, doubled, leading and trailing spaces, punctuation.
    std::string mangled(std::string command) {
        if (roll(4) == 0)
            for (char& ch : command)
                if (roll(2)) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (roll(6) == 0) {
            const size_t space = command.find(' ');
            if (space != std::string::npos) command.insert(space, " ");
        }
        if (roll(8) == 0) command = " " + command;
        if (roll(8) == 0) command += " ";
        if (roll(8) == 0) command += roll(2) ? "." : "!";
        return command;
    }

    const Adventure& adv_;
    std::vector<std::string> words_;
    std::vector<const std::string*> patterns_;
    std::mt19937 dice_;
};

// A new seed each run, printed by the tests that use it; VORTAN_TEST_SEED
// repeats a run.
inline unsigned test_seed() {
    if (const char* fixed = std::getenv("VORTAN_TEST_SEED")) return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    return std::random_device{}();
}

}  // namespace vortan::testing
