// The rules of the dialogs that edit the adventure as a whole: "Options",
// "Introduction" and "Winning the adventure". Each dialog reads a form from
// the adventure when it opens, keeps what the author types in it, and stores
// it back on confirmation; the Qt dialogs are thin code over these rules.
// Every confirmation sets `modified`, whether anything changed or not.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editing.h"
#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// ---- Texts as the author types them ---------------------------------------
// (One-line fields are cleaned by one_paragraph(), generator/editor_texts.h.)
// The introduction and the winning text keep the author's line breaks, held
// as CR LF in the adventure whatever the editor gave.
std::string crlf_lines(std::string_view text);
// The same text with LF line ends, as a text box shows it.
std::string lf_lines(std::string_view text);

// A number box that stays canonical as it is typed: the text becomes the
// plain decimal form of the number it begins with (digits followed by
// letters give the digits alone; an empty or non-numeric text gives 0),
// held within [lowest, highest]. While negative numbers are allowed, a lone
// "-" is left as typed.
std::string held_number_text(std::string_view text, long long lowest, long long highest);
// The number a box's text begins with (0 for none, a lone "-" included),
// held within [lowest, highest].
long long held_number_value(std::string_view text, long long lowest, long long highest);

// ---- Options ------------------------------------------------------------------
inline constexpr char kDefaultTitle[] = "Untitled";
inline constexpr char kDefaultAuthor[] = "Anonymous";
inline constexpr char kDefaultNotUnderstood[] = "I don't understand what you mean.";
inline constexpr int kFewestWaitTurns = 1, kMostWaitTurns = 99;

// The "Perspective" frame: the stored value is the choice's position.
inline constexpr std::array<const char*, 2> kPerspectiveChoices = {"First Person (ie. I ...)",
                                                                   "Second Person (ie. You...)"};

// The options' check boxes and the field each one stores 0 or 1 in.
struct OptionFlag {
    const char* caption;
    u8 Adventure::*field;
};
inline constexpr std::array<OptionFlag, 11> kOptionFlags = {{
    {"Show exits from rooms along with room descriptions", &Adventure::show_exits},
    {"Enable 8-Point compass", &Adventure::eight_point},
    {"Enable Battle System", &Adventure::battles_enabled},
    {"Enable Sound in games", &Adventure::sound_enabled},
    {"Enable Graphics in games", &Adventure::graphics_enabled},
    {"Disable Debugger", &Adventure::no_debugger},
    {"Disable Score being displayed", &Adventure::no_score},
    {"Disable map", &Adventure::no_map},
    {"Disable Auto complete", &Adventure::no_autocomplete},
    {"Disable Control Panel", &Adventure::no_control_panel},
    {"Disable mouse clicks in Runner", &Adventure::no_mouse},
}};
// Position of a field's check box in kOptionFlags.
int option_flag_index(u8 Adventure::*field);

struct OptionsForm {
    std::string title;
    std::string author;
    int wait_turns = 3;
    std::string not_understood;
    int perspective = 1;  // position in kPerspectiveChoices
    bool use_font = false;
    std::string font;
    std::array<bool, kOptionFlags.size()> flags{};  // as kOptionFlags

    bool& flag(u8 Adventure::*field) { return flags[static_cast<size_t>(option_flag_index(field))]; }
    bool flag(u8 Adventure::*field) const { return flags[static_cast<size_t>(option_flag_index(field))]; }
};

// The form as the dialog opens: empty title, author and not-understood
// message are shown with their defaults.
OptionsForm options_form(const Adventure& adv);

// The wait-turns box: held within 1..99 as it is typed.
std::string wait_turns_text(std::string_view typed);

// The font box reads "name, size" ("Arial, 12"): the name before the first
// comma, the size after it.
struct FontChoice {
    std::string name;
    int size = 12;
};
FontChoice font_choice(std::string_view font_text);
std::string font_text(const FontChoice& font);

Notice title_missing_warning();
Notice battle_removal_question();

enum class OptionsOutcome {
    kStored,       // every field stored, `modified` set
    kTitleMissing, // nothing stored; warn and keep the dialog open
    kBattlesKept,  // the author kept the battle system: the box is ticked again
                   // in `form` and the dialog is shown again; nothing stored
};
// "OK" in the Options dialog. Turning the battle system off asks `ask`
// first; Yes removes every battle action from the tasks.
OptionsOutcome confirm_options(Document& doc, OptionsForm& form, const YesNoQuestion& ask);

// ---- Introduction and winning ---------------------------------------------------
struct IntroductionForm {
    std::string text;        // LF line ends, as the text box holds it
    int start_room_line = -1;  // position in room_lines(); -1 when there are no rooms
    bool show_first_room = false;
    std::string sound, picture;
};
IntroductionForm introduction_form(const Adventure& adv);
// Stores every value; `start_room` is the chosen line's position, -1 when
// the adventure has no rooms.
void store_introduction(Document& doc, const IntroductionForm& form);

inline constexpr char kWinningExplanation[] =
    "The following message will be displayed if any of the winning tasks have been executed.  "
    "This message can contain multiple paragraphs.";

struct WinningForm {
    std::string text;  // LF line ends
    std::string sound, picture;
};
WinningForm winning_form(const Adventure& adv);
void store_winning(Document& doc, const WinningForm& form);

}  // namespace vortan
