// The character editor's rules: what each control of the character dialog
// ("Add a character" / "Edit character " + name) and of its topic dialog
// offers and stores, the defaults, the "in the room" text that follows the
// name, and validation. A CharacterForm holds the dialog's state, its
// working lists of walks and topics included; it is filled from a record,
// checked, and turned back into a record on confirmation. The walks have
// rules of their own (generator/walk_form.h); the dialogs are thin Qt code
// over these (generator/window/character_dialog.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/choice_lists.h"
#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// The media pairs of a character, by the text they go with.
enum CharacterMedia { kCharacterDescriptionMedia = 0, kCharacterAltDescMedia, kCharacterEnterMedia,
                      kCharacterLeaveMedia };
inline constexpr int kCharacterMediaPairs = 4;

// The tabs, in order; "Battles" is there only while battles are enabled.
enum CharacterTab { kDetailsTab = 0, kMovementTab, kConversationTab, kBattlesTab };

struct CharacterForm {
    // "Details"
    std::string name;
    std::string prefix;
    std::string descriptor;
    std::string description;
    int position = 0;  // character_position_lines: 0 hidden, k room k
    int alt_task = 0;  // character_alt_task_lines: 0 none, k task k
    std::string alt_desc;
    int gender = 0;    // character_gender_lines: 0 male, 1 female, 2 unknown
    // "Movement"
    std::vector<Walk> walks;  // the working walk list
    std::string here_text;
    bool show_moves = false;
    std::string enter_text;
    std::string leave_text;
    // "Conversation": the working topic list
    std::vector<Topic> topics;
    // "Battles"
    int attitude = 1;  // attitude_lines: 0 "Ally", 1 "Neutral", 2 "Enemy"
    int stamina = 0;
    int attack = 0;
    int defense = 0;
    int speed = 0;     // speed_lines
    int kill_task = 0; // kill_task_lines: 0 none, k task k
    std::array<std::string, kCharacterMediaPairs> sounds;
    std::array<std::string, kCharacterMediaPairs> pictures;

    bool operator==(const CharacterForm&) const = default;
};

// ---- The lists the drop-downs offer -----------------------------------------
// "&Initial position:": "Hidden" and the rooms.
ChoiceLines character_position_lines(const Adventure& adv);
// "&But if task": "- no task selected -" and the tasks.
ChoiceLines character_alt_task_lines(const Adventure& adv);
// "Male", "Female", "Unknown".
ChoiceLines character_gender_lines();
// "Ally", "Neutral", "Enemy": the order shown, which is not the order stored.
ChoiceLines attitude_lines();
// "Attack Every turn" ... "Attack one in four ".
ChoiceLines speed_lines();
// "Task to run if killed:": "- no task -" and the tasks.
ChoiceLines kill_task_lines(const Adventure& adv);

// ---- Encodings ------------------------------------------------------------------
// The attitude stored for a line of attitude_lines (0 neutral, 1 ally,
// 2 enemy), and the line that shows a stored attitude.
u8 stored_attitude(int line);
int attitude_line(int attitude);
// The battle boxes hold up to 4 characters, kept canonical as typed
// (battle_value_text, generator/player_form.h).
inline constexpr int kBattleValueLength = 4;

// ---- Rules as the author works the dialog ---------------------------------------
// The name as typed: its first letter goes to upper case, and while the
// "in the room" text ends with " is here." it becomes the name + " is here.".
void type_name(CharacterForm& form, const std::string& typed);
// The "Battles" tab is shown only while the battle system is enabled.
bool battles_tab_shown(const Adventure& adv);
// "Add a character" or "Edit character " + name; "Add character" or "Update character".
std::string character_dialog_caption(const std::string& name, bool adding);
std::string character_confirm_caption(bool adding);

// ---- Form and record ------------------------------------------------------------
// The defaults of "Add a character".
CharacterForm new_character_form();
// The dialog filled from `character`. A reference that names nothing in its
// list (a damaged file) shows as the list's first line; a stored "#" as the
// "in the room" text shows as the name + " is here.".
CharacterForm character_form_of(const Adventure& adv, const Character& character);
// "You must give the character a name!" when the name is empty.
std::optional<Notice> character_form_problem(const CharacterForm& form);
// The record the form stores; what the dialog does not show (the battle
// values while battles are disabled) comes from `base`. Without shown
// moves, the file keeps no entering and leaving texts: the record holds the
// defaults the file gives back.
Character character_from_form(const Adventure& adv, const CharacterForm& form, const Character& base = Character{});

// ---- Topics ------------------------------------------------------------------------
struct TopicForm {
    std::string subjects;
    std::string reply;
    int task = 0;  // topic_task_lines: 0 none, k task k
    std::string alt_reply;

    bool operator==(const TopicForm&) const = default;
};
// "but if task": "- no task selected -" and the tasks.
ChoiceLines topic_task_lines(const Adventure& adv);
// "Add Conversation with " or "Edit Conversation with " + the character's name.
std::string topic_dialog_caption(const std::string& character_name, bool adding);
TopicForm topic_form_of(const Adventure& adv, const Topic& topic);
// The subjects in lower case; the replies as one paragraph each.
Topic topic_from_form(const TopicForm& form);
// "Are you sure you want to delete subject "<subjects>"" (title "Delete subject").
Notice delete_topic_question(const Topic& topic);

}  // namespace vortan
