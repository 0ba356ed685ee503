/*
 * Converts between a stored Character and the CharacterForm the editor shows, and supplies the
 * editor's choice lists and captions. character_form_of turns stored indices into list positions,
 * showing any out-of-range index as 0, and expands the "#" here text. character_from_form writes
 * the form back onto a copy of a base character, normalising texts with one_paragraph. It keeps
 * the base's battle fields unless the battles tab is shown. The topic helpers do the same for one
 * conversation subject.
 */
#include "generator/character_form.h"

#include <algorithm>

#include "generator/editor_texts.h"
#include "generator/object_form.h"
#include "generator/walk_form.h"

namespace vortan {

namespace {

// Used both to build the here text from the name and to tell whether the here text still follows
// the name.
constexpr char kHereEnding[] = " is here.";
constexpr char kDefaultHereText[] = "Someone is here.";

// Any value outside 0 to count-1 becomes 0; for example, 7 with 5 lines gives 0, and so does -1.
int position_within(int value, size_t count) {
    return value >= 0 && static_cast<size_t>(value) < count ? value : 0;
}

bool ends_with(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

ChoiceLines character_position_lines(const Adventure& adv) {
    ChoiceLines lines{"Hidden"};
    for (std::string& room : room_lines(adv)) lines.push_back(std::move(room));
    return lines;
}

ChoiceLines character_alt_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- no task selected -"); }
ChoiceLines character_gender_lines() { return {"Male", "Female", "Unknown"}; }
ChoiceLines attitude_lines() { return {"Ally", "Neutral", "Enemy"}; }

ChoiceLines speed_lines() {
    return {"Attack Every turn", "Attack most turns", "Attack every second turn", "Attack one in three",
            "Attack one in four "};
}

ChoiceLines kill_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- no task -"); }

u8 stored_attitude(int line) {
    // Shown as ally, neutral, enemy; stored as neutral 0, ally 1, enemy 2.
    if (line == 0) return 1;
    if (line == 2) return 2;
    return 0;
}

// Any attitude other than 1 or 2 shows as Neutral.
int attitude_line(int attitude) {
    if (attitude == 1) return 0;
    if (attitude == 2) return 2;
    return 1;
}

void type_name(CharacterForm& form, const std::string& typed) {
    form.name = with_capital_first(typed);
    // The here text follows the name only while it ends with " is here.": "Someone is here."
    // becomes "Anna is here." when "anna" is typed, but a text with any other ending is kept.
    if (ends_with(form.here_text, kHereEnding)) form.here_text = form.name + kHereEnding;
}

bool battles_tab_shown(const Adventure& adv) { return battle_controls_shown(adv); }

std::string character_dialog_caption(const std::string& name, bool adding) {
    return adding ? "Add a character" : "Edit character " + name;
}

std::string character_confirm_caption(bool adding) { return adding ? "Add character" : "Update character"; }

CharacterForm new_character_form() {
    CharacterForm form;
    form.here_text = kDefaultHereText;
    // A default Character supplies the enter and leave texts, so a new form starts with the same
    // texts a new record has.
    const Character defaults;
    form.enter_text = defaults.enter_text;
    form.leave_text = defaults.leave_text;
    return form;
}

CharacterForm character_form_of(const Adventure& adv, const Character& character) {
    CharacterForm form;
    form.name = character.name;
    form.prefix = character.prefix;
    form.descriptor = character.descriptor;
    form.description = character.description;
    // With three rooms the list has four lines, so a location of 4 or more shows as Hidden.
    form.position = position_within(character.location, character_position_lines(adv).size());
    // Task choices span adv.tasks.size() + 1 positions; an index outside them shows as 0.
    form.alt_task = position_within(character.alt_task, adv.tasks.size() + 1);
    form.alt_desc = character.alt_desc;
    form.gender = position_within(character.gender, character_gender_lines().size());
    for (const Walk& walk : character.walks) form.walks.push_back(walk_shown(adv, walk));
    // The file writes "#" for the name + " is here."; the author sees the text.
    form.here_text = character.here_text == "#" ? character.name + kHereEnding : character.here_text;
    // Only the stored value 1 counts as shown.
    form.show_moves = character.show_moves == 1;
    form.enter_text = character.enter_text;
    form.leave_text = character.leave_text;
    for (const Topic& topic : character.topics) {
        Topic shown = topic;
        // Each topic's task index is clamped the same way as the character's own tasks.
        shown.task = static_cast<i16>(position_within(topic.task, adv.tasks.size() + 1));
        form.topics.push_back(shown);
    }
    form.attitude = attitude_line(character.attitude);
    form.stamina = character.stamina;
    form.attack = character.attack;
    form.defense = character.defense;
    form.speed = position_within(character.speed, speed_lines().size());
    form.kill_task = position_within(character.kill_task, adv.tasks.size() + 1);
    form.sounds = character.sounds;
    form.pictures = character.pictures;
    return form;
}

std::optional<Notice> character_form_problem(const CharacterForm& form) {
    if (form.name.empty()) return Notice{Icon::kWarning, "", "You must give the character a name!"};
    return std::nullopt;
}

// The result starts from base, so any field the form does not hold is kept.
Character character_from_form(const Adventure& adv, const CharacterForm& form, const Character& base) {
    Character ch = base;
    ch.name = with_capital_first(form.name);
    ch.prefix = form.prefix;
    ch.descriptor = form.descriptor;
    ch.description = one_paragraph(form.description);
    ch.location = static_cast<i16>(form.position);
    ch.alt_task = static_cast<i16>(form.alt_task);
    ch.alt_desc = one_paragraph(form.alt_desc);
    // The gender is clamped to the three gender lines.
    ch.gender = static_cast<u8>(std::clamp(form.gender, 0, 2));
    ch.walks.clear();
    for (const Walk& walk : form.walks)
        if (!walk.steps.empty() && ch.walks.size() < kMostWalks) ch.walks.push_back(walk_from_dialog(walk));
    // The here text is stored as typed; it is not turned back into "#".
    ch.here_text = one_paragraph(form.here_text);
    ch.show_moves = form.show_moves ? 1 : 0;
    const Character defaults;
    // With moves hidden, the enter and leave texts go back to the defaults, discarding whatever
    // the form held.
    ch.enter_text = form.show_moves ? one_paragraph(form.enter_text) : defaults.enter_text;
    ch.leave_text = form.show_moves ? one_paragraph(form.leave_text) : defaults.leave_text;
    ch.topics.clear();
    for (const Topic& topic : form.topics) ch.topics.push_back(topic_from_form(TopicForm{
                                               topic.subjects, topic.reply, topic.task, topic.alt_reply}));
    // When the battle controls are hidden, the base's battle fields are left unchanged.
    if (battles_tab_shown(adv)) {
        ch.attitude = stored_attitude(form.attitude);
        ch.stamina = static_cast<i16>(form.stamina);
        ch.attack = static_cast<i16>(form.attack);
        ch.defense = static_cast<i16>(form.defense);
        // The speed is clamped to 0 to 4, one value for each of the five speed lines.
        ch.speed = static_cast<u8>(std::clamp(form.speed, 0, 4));
        ch.kill_task = static_cast<i16>(form.kill_task);
    }
    ch.sounds = form.sounds;
    ch.pictures = form.pictures;
    return ch;
}

ChoiceLines topic_task_lines(const Adventure& adv) { return task_choice_lines(adv, "- no task selected -"); }

std::string topic_dialog_caption(const std::string& character_name, bool adding) {
    return (adding ? "Add Conversation with " : "Edit Conversation with ") + character_name;
}

TopicForm topic_form_of(const Adventure& adv, const Topic& topic) {
    // The task index is clamped as in character_form_of.
    return TopicForm{topic.subjects, topic.reply, position_within(topic.task, adv.tasks.size() + 1),
                     topic.alt_reply};
}

Topic topic_from_form(const TopicForm& form) {
    // Subjects are made one paragraph and lower-cased before they are stored.
    return Topic{in_lower_case(one_paragraph(form.subjects)), one_paragraph(form.reply), static_cast<i16>(form.task),
                 one_paragraph(form.alt_reply)};
}

Notice delete_topic_question(const Topic& topic) {
    return Notice{Icon::kQuestion, "Delete subject", "Are you sure you want to delete subject \"" + topic.subjects + "\""};
}

}  // namespace vortan
