/*
 * Builds the text of a room view into `turn.reply_text` and plays the room's sounds and pictures
 * through `engine.front`. `view_room` may add a bold short name. `describe` then picks the dark or
 * lit text, with its task-driven alternatives. If the contents can be seen, objects, characters
 * and events are listed. `list_exits` may display the text so far and make the exits sentence the
 * new pending reply. Listing marks objects and grouped characters as seen, and rooms as visited,
 * recording the changes.
 */
#include "runner/world/room_view.h"

#include <vector>

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/world/exits.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

// Task numbers are 1-based, so 0 or an out-of-range number counts as not done.
bool task_done(const Adventure& adv, int task) {
    return task > 0 && task <= static_cast<int>(adv.tasks.size()) &&
           adv.tasks[static_cast<size_t>(task - 1)].done == 1;
}

// An empty name skips the front-end call.
void play(EngineState& engine, const std::string& sound) {
    if (!sound.empty()) engine.front.play_sound(sound);
}

void show(EngineState& engine, const std::string& picture) {
    if (!picture.empty()) engine.front.show_picture(picture);
}

// The room's description, lit or dark; false when a dark room hides its contents.
bool describe(EngineState& engine, const Room& room, int number, bool brief) {
    std::string& reply = engine.turn.reply_text;
    // A dark room uses `cond_desc` and sound slot 4. It hides its contents only when
    // `hide_objects` is 1.
    if (is_dark(engine.adv, number)) {
        if (!brief) reply += room.cond_desc;
        play(engine, room.sounds[4]);
        return room.hide_objects != 1;
    }
    if (!brief) reply += room.long_desc;
    play(engine, room.sounds[0]);
    show(engine, room.pictures[0]);
    const Adventure& adv = engine.adv;
    bool alt = task_done(adv, room.alt_task[0]) || task_done(adv, room.alt_task[1]);
    if (alt) {
        // When both alternative tasks are done, the second one's text and sound take precedence.
        size_t i = task_done(adv, room.alt_task[1]) ? 1 : 0;
        if (!brief) {
            if (!room.alt_desc[i].empty()) {
                add_sentence_gap(engine.turn.reply_text);
                reply += room.alt_desc[i];
            } else if (room.long_desc.empty()) {
                reply += "There is nothing of interest here.";
            }
        }
        play(engine, room.sounds[2 + i]);
    } else {
        if (!brief) {
            if (!room.extra_desc.empty()) {
                add_sentence_gap(engine.turn.reply_text);
                reply += room.extra_desc;
            } else if (room.long_desc.empty()) {
                reply += "There is nothing of interest here.";
            }
        }
        play(engine, room.sounds[1]);
    }
    return true;
}

void list_objects(EngineState& engine, int number) {
    Adventure& adv = engine.adv;
    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) {
        // Fixed objects present in the player's current room are marked seen even though they are
        // not listed.
        if (adv.objects[static_cast<size_t>(ob)].is_static && static_present_in(adv, ob, adv.player.room)) {
            adv.objects[static_cast<size_t>(ob)].seen = 1;
            engine.changes.object(ob);
        }
    }
    std::vector<size_t> here;
    for (size_t i = 0; i < adv.objects.size(); ++i)
        if (!adv.objects[i].is_static && adv.objects[i].location == number) here.push_back(i);
    if (here.empty()) return;
    std::string& reply = engine.turn.reply_text;
    const Object& first = adv.objects[here[0]];
    // The verb's agreement comes from the first object alone.
    reply += "  Also here" + is_or_are(first.prefix, first.name);
    for (size_t k = 0; k < here.size(); ++k) {
        Object& object = adv.objects[here[k]];
        object.seen = 1;
        engine.changes.object(static_cast<int>(here[k]));
        reply += object.prefix + " " + object.name;
        size_t remaining = here.size() - k - 1;
        // With three objects this gives "a, b and c.".
        reply += remaining > 1 ? ", " : remaining == 1 ? " and " : ".";
    }
}

// A character's line: its here text, or the meeting text of an active walk.
std::string character_line(const Adventure& adv, const Character& character) {
    std::string line = character.here_text;
    for (const Walk& walk : character.walks) {
        bool active = (walk.start_task == 0 || task_done(adv, walk.start_task)) &&
                      !task_done(adv, walk.end_task);
        // A later active walk's meeting text overrides an earlier one. A walk with start task 0 is
        // active from the start until its end task is done.
        if (active && !walk.meet_desc.empty()) line = walk.meet_desc;
    }
    return line;
}

void list_characters(EngineState& engine, int number) {
    Adventure& adv = engine.adv;
    static const std::string kIsHere = " is here.";
    std::vector<size_t> group;
    std::vector<std::string> lines(adv.characters.size());
    for (size_t i = 0; i < adv.characters.size(); ++i) {
        lines[i] = character_line(adv, adv.characters[i]);
        // Lines ending in " is here." are merged into one sentence, for example "Ann, Bob and Cid
        // are here."; only these characters are marked seen.
        if (adv.characters[i].location == number && ends_with(lines[i], kIsHere)) group.push_back(i);
    }
    std::string& reply = engine.turn.reply_text;
    if (!group.empty()) {
        reply += "  ";
        for (size_t k = 0; k < group.size(); ++k) {
            adv.characters[group[k]].seen = 1;
            const std::string& line = lines[group[k]];
            // Cuts the " is here." suffix so the shared ending can be added once.
            reply += line.substr(0, line.size() - kIsHere.size());
            size_t remaining = group.size() - k - 1;
            if (remaining > 1) reply += ", ";
            else if (remaining == 1) reply += " and ";
            else reply += group.size() == 1 ? " is here." : " are here.";
        }
    }
    for (size_t i = 0; i < adv.characters.size(); ++i) {
        // Characters whose line does not fit that pattern each get their own sentence; an empty
        // line is skipped.
        if (adv.characters[i].location != number || lines[i].empty() || ends_with(lines[i], kIsHere))
            continue;
        add_sentence_gap(engine.turn.reply_text);
        reply += lines[i];
    }
}

void list_events(EngineState& engine, int number) {
    for (const Event& event : engine.adv.events) {
        // Room numbers are 1-based, so room n reads flag n-1. An event needs state 1, a set flag
        // for the room and non-empty looking text.
        size_t slot = static_cast<size_t>(number - 1);
        if (event.state != 1 || slot >= event.rooms.size() || !event.rooms[slot] ||
            event.looking_text.empty())
            continue;
        add_sentence_gap(engine.turn.reply_text);
        engine.turn.reply_text += event.looking_text;
        play(engine, event.sounds[1]);
        show(engine, event.pictures[1]);
    }
}

// The exits sentence follows the description on the same line: the text so
// far is shown at once and the sentence becomes the pending reply.
void list_exits(EngineState& engine, int number) {
    // The room is marked visited only when the adventure shows exits.
    if (engine.adv.show_exits != 1) return;
    engine.adv.room(number).visited = 1;
    // The changes list takes the room as a 0-based index.
    engine.changes.room(number - 1);
    if (passable_exits(engine.adv, number).empty()) return;
    // Displays the pending text at once so that the exits sentence can follow it on the same line.
    display(engine, engine.turn.reply_text + "  ", kTextStyle);
    engine.turn.reply_text = exits_sentence(engine.adv, number);
}

}  // namespace

bool is_dark(const Adventure& adv, int room) {
    if (!adv.valid_room(room)) return false;
    const Room& r = adv.room(room);
    if (r.cond_object == 0) return false;
    const bool wearable = r.cond_type == 2 || r.cond_type == 3;
    // `cond_object` is 1-based into a sub-list. Condition types 2 and 3 use the wearables list,
    // and every other type uses the dynamic objects.
    int ob = sublist_object(adv, r.cond_object - 1, wearable ? SubList::kWearables : SubList::kDynamic);
    if (ob < 0) return false;  // the condition names an object that does not exist
    const i16 where = adv.objects[static_cast<size_t>(ob)].location;
    switch (r.cond_type) {
    // Types 0 to 3 make the room dark unless the object is held, while it is held, unless it is
    // worn, and while it is worn. Type 4 makes it dark while the object lies in another room, and
    // type 5 while it is with the player or in the player's room.
    case 0: return where != loc::kHeld;
    case 1: return where == loc::kHeld;
    case 2: return where != loc::kWorn;
    case 3: return where == loc::kWorn;
    case 4: return where > 0 && where != adv.player.room;
    case 5: return where == loc::kHeld || where == loc::kWorn || where == adv.player.room;
    default: return false;
    }
}

void view_room(EngineState& engine, int room, bool brief) {
    Adventure& adv = engine.adv;
    if (!adv.valid_room(room)) return;
    std::string& reply = engine.turn.reply_text;
    const Room& r = adv.room(room);
    // Starts the bold name on a new line unless the reply is empty or already ends in a line
    // break.
    if (!brief && engine.settings.show_short_roomnames) {
        if (!reply.empty() && reply.back() != '\n') reply += kNl;
        reply += "<b>" + r.short_desc + "</b>" + kNl;
    }
    // The brief name is taken from the player's current room.
    if (brief && adv.valid_room(adv.player.room)) reply += adv.room(adv.player.room).short_desc + ".";
    bool contents_visible = describe(engine, r, room, brief);
    // A brief view adds only the name; `describe` added no text, only sounds and pictures.
    if (brief) return;
    if (contents_visible) {
        list_objects(engine, room);
        list_characters(engine, room);
        list_events(engine, room);
    }
    // Exits are still offered when a dark room hides its contents.
    list_exits(engine, room);
}

}  // namespace vortan::runner
