/*
 * Lists each record kind's texts by label, with pointers into the record so a spell checker can
 * read and correct them in place; the pointers stay usable only while the adventure they point
 * into does. adventure_texts flattens every record's list into one sequence. Each entry is tagged
 * with a caption holding the record's 1-based table number, and the restriction, topic and walk
 * texts follow their owner. record_caption builds the unnumbered form used while one record is
 * edited.
 */
#include "generator/record_texts.h"

namespace vortan {

namespace {

// quoted("Room", "Cellar") gives Room "Cellar".
std::string quoted(const std::string& kind, const std::string& name) { return kind + " \"" + name + "\""; }

// numbered("Room", 3, "Cellar") gives Room 3 "Cellar".
std::string numbered(const std::string& kind, std::size_t number, const std::string& name) {
    return kind + " " + std::to_string(number) + " \"" + name + "\"";
}

// Takes the list by value so each label can be moved into its entry; every entry shares the one
// record caption.
void append(std::vector<AdventureText>& all, const std::string& record, std::vector<RecordText> texts) {
    for (RecordText& text : texts) all.push_back({record, std::move(text.name), text.text});
}

}  // namespace

// The label "description [3]" goes with cond_desc, while [1] and [2] are the two alt_desc entries.
std::vector<RecordText> record_texts(Room& room) {
    return {{"short description", &room.short_desc},   {"long description", &room.long_desc},
            {"extra description", &room.extra_desc},   {"description [1]", &room.alt_desc[0]},
            {"description [2]", &room.alt_desc[1]},    {"description [3]", &room.cond_desc}};
}

std::vector<RecordText> record_texts(Object& object) {
    return {{"description", &object.description},
            {"alternative description", &object.alt_desc},
            {"readable text", &object.read_text}};
}

std::vector<RecordText> record_texts(Task& task) {
    return {{"completion message", &task.completion_msg}, {"additional message", &task.extra_msg},
            {"reversal message", &task.reverse_msg},      {"repeat message", &task.repeat_msg},
            {"hint question", &task.hint_question},       {"subtle hint", &task.hint_subtle},
            {"sledgehammer hint", &task.hint_sledgehammer}};
}

std::vector<RecordText> record_texts(Event& event) {
    return {{"start text", &event.start_text},        {"looking text", &event.looking_text},
            {"first midway text", &event.midway_text[0]}, {"second midway text", &event.midway_text[1]},
            {"finish text", &event.finish_text}};
}

std::vector<RecordText> record_texts(Character& character) {
    std::vector<RecordText> texts = {{"description", &character.description},
                                     {"alternative description", &character.alt_desc},
                                     {"in the room text", &character.here_text}};
    // Only a value of exactly 1 adds the moving texts; any other value leaves them out.
    if (character.show_moves == 1) {
        texts.push_back({"entering text", &character.enter_text});
        texts.push_back({"leaving text", &character.leave_text});
    }
    return texts;
}

// Topics are not in a character's own list; adventure_texts adds them separately under the
// character's caption.
std::vector<RecordText> record_texts(Topic& topic) {
    return {{"subjects", &topic.subjects}, {"reply", &topic.reply}, {"alternative reply", &topic.alt_reply}};
}

std::vector<RecordText> introduction_texts(Adventure& adv) { return {{"introduction", &adv.intro_text}}; }

std::vector<RecordText> winning_texts(Adventure& adv) { return {{"winning text", &adv.win_text}}; }

std::vector<RecordText> player_texts(Adventure& adv) {
    return {{"description", &adv.player.description}, {"alternative description", &adv.player.alt_desc}};
}

std::string record_caption(const Room& room) { return quoted("Room", room.short_desc); }
std::string record_caption(const Object& object) {
    // A non-empty prefix is joined to the name by one blank: prefix "a" and name "brass lamp" give
    // Object "a brass lamp", whereas searched_text joins them with no blank.
    return quoted("Object", object.prefix.empty() ? object.name : object.prefix + " " + object.name);
}
std::string record_caption(const Task& task) { return quoted("Task", task.commands[0]); }
std::string record_caption(const Event& event) { return quoted("Event", event.name); }
// Goes through character_caption so the same caption comes from a stored character and from a name
// in an open editor.
std::string record_caption(const Character& character) { return character_caption(character.name); }
std::string character_caption(const std::string& name) { return quoted("Character", name); }

std::vector<AdventureText> adventure_texts(Adventure& adv) {
    std::vector<AdventureText> all;
    append(all, "Introduction", introduction_texts(adv));
    append(all, "Winning", winning_texts(adv));
    // The options' texts have no helper of their own and are listed here.
    append(all, "Options", {{"title", &adv.title}, {"reply when not understood", &adv.not_understood}});
    append(all, "Player", player_texts(adv));
    // Table index i is numbered i + 1, so rooms[0] is Room 1.
    for (std::size_t i = 0; i < adv.rooms.size(); ++i)
        append(all, numbered("Room", i + 1, adv.rooms[i].short_desc), record_texts(adv.rooms[i]));
    for (std::size_t i = 0; i < adv.objects.size(); ++i) {
        const Object& object = adv.objects[i];
        append(all, numbered("Object", i + 1, object.prefix.empty() ? object.name : object.prefix + " " + object.name),
               record_texts(adv.objects[i]));
    }
    for (std::size_t i = 0; i < adv.tasks.size(); ++i) {
        Task& task = adv.tasks[i];
        const std::string record = numbered("Task", i + 1, task.commands[0]);
        append(all, record, record_texts(task));
        // restrictions[r] is labelled with r + 1 under the task's caption, so the second
        // restriction gives "restriction 2 message".
        for (std::size_t r = 0; r < task.restrictions.size(); ++r)
            all.push_back({record, "restriction " + std::to_string(r + 1) + " message", &task.restrictions[r].message});
    }
    for (std::size_t i = 0; i < adv.events.size(); ++i)
        append(all, numbered("Event", i + 1, adv.events[i].name), record_texts(adv.events[i]));
    for (std::size_t i = 0; i < adv.characters.size(); ++i) {
        Character& character = adv.characters[i];
        const std::string record = numbered("Character", i + 1, character.name);
        append(all, record, record_texts(character));
        for (std::size_t t = 0; t < character.topics.size(); ++t)
            for (RecordText& text : record_texts(character.topics[t]))
                all.push_back({record, "topic " + std::to_string(t + 1) + " " + text.name, text.text});
        for (std::size_t w = 0; w < character.walks.size(); ++w)
            all.push_back({record, "walk " + std::to_string(w + 1) + " meeting text", &character.walks[w].meet_desc});
    }
    return all;
}

}  // namespace vortan
