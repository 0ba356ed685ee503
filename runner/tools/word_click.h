// What a mouse click on a word of the output pane does: a pop-up menu for
// an object or a character, a direction typed at once, or the word added to
// the input line. A right click offers the common commands.
#pragma once

#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

// What choosing a menu entry, or the click itself, does with `text`.
enum class ClickEffect {
    kType,    // typed as a command (put into the input line and entered)
    kFill,    // replaces the input line, which waits for the rest of the command
    kAppend,  // added to the end of the input line
    kNone,    // nothing ("Cancel")
};

struct ClickChoice {
    std::string caption;  // as a menu shows it
    ClickEffect effect = ClickEffect::kAppend;
    std::string text;

    bool operator==(const ClickChoice&) const = default;
};

// Which pop-up menu a click opens.
enum class ClickMenu { kNone, kObject, kCharacter };

struct WordClick {
    ClickMenu menu = ClickMenu::kNone;
    // kNone: at most one choice, carried out at once; else the menu's entries.
    std::vector<ClickChoice> choices;
};

// The outcome of a left click on `word` with `input_line` standing as it is
// (a space already added after a word in it).
WordClick word_click(const Adventure& adv, const std::string& word, const std::string& input_line);

// The right click's menu: the common commands and "Cancel" (which does nothing).
std::vector<ClickChoice> command_menu();

}  // namespace vortan::runner
