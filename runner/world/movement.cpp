#include "runner/world/movement.h"

#include <initializer_list>
#include <vector>

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/world/room_view.h"
#include "runner/world/exits.h"
#include "runner/state/object_queries.h"
#include "runner/world/placement.h"

namespace vortan::runner {

namespace {

struct DirectionWords {
    std::initializer_list<const char*> words;
    const char* typed;
    const char* from_side;  // where a room lies when its exit this way leads here
};

const DirectionWords kDirectionWords[kDirections] = {
    {{"n", "north"}, "North", "the south"},
    {{"e", "east"}, "East", "the west"},
    {{"s", "south"}, "South", "the north"},
    {{"w", "west"}, "West", "the east"},
    {{"u", "up"}, "Up", "below"},
    {{"d", "down"}, "Down", "above"},
    {{"in", "enter", "inside"}, "In", "outside"},
    {{"o", "out", "exit", "outside"}, "Out", "inside"},
    {{"ne", "northeast", "north-east"}, "NorthEast", ""},
    {{"se", "southeast", "south-east"}, "SouthEast", ""},
    {{"sw", "southwest", "south-west"}, "SouthWest", ""},
    {{"nw", "northwest", "north-west"}, "NorthWest", ""},
};

// The commands that list the exits when they do not lead anywhere: every
// direction word except "inside" and "outside", and the questions.
bool asks_for_exits(const Adventure& adv, const std::string& command) {
    if (command == "exits" || command == "where" || command == "directions" || command == "exit") return true;
    if (command == "inside" || command == "outside") return false;
    for (int d = 0; d < directions_in_use(adv); ++d)
        if (is_direction_word(d, command)) return true;
    return false;
}

std::string list_of_directions(const std::vector<int>& directions) {
    std::string text;
    for (size_t i = 0; i < directions.size(); ++i) {
        if (i > 0) text += (i + 1 == directions.size()) ? " and " : ", ";
        text += direction_name(directions[i]);
    }
    return text + ".";
}

// Where the player can go from here, as the answer to a direction that leads nowhere.
std::string exits_reply(const Adventure& adv, int room, const std::string& command) {
    const std::string& subject = adv.pronouns[0];
    const std::vector<int> exits = passable_exits(adv, room);
    if (exits.empty()) return subject + " can't go in any direction!";
    if (exits.size() == 1) return subject + " can only move " + direction_name(exits[0]) + ".";
    const bool question = command == "exits" || command == "where" || command == "directions";
    const std::string opening =
        question ? subject + " can move " : subject + " can't go in that direction, but " + adv.pronouns[5] + " can move ";
    return opening + list_of_directions(exits);
}

}  // namespace

bool is_direction_word(int direction, const std::string& command) {
    if (direction < 0 || direction >= kDirections) return false;
    for (const char* word : kDirectionWords[direction].words)
        if (command == word) return true;
    return false;
}

std::string typed_direction(int direction) {
    if (direction < 0 || direction >= kDirections) return {};
    return kDirectionWords[direction].typed;
}

int directions_in_use(const Adventure& adv) { return adv.eight_point ? kDirections : kCompassPoints; }

int exit_destination(EngineState& engine, const Exit& exit) {
    const Adventure& adv = engine.adv;
    if (!exit_passable(adv, exit)) return 0;
    if (adv.valid_room(exit.dest)) return exit.dest;
    const int room = random_room_of_group(engine, exit.dest - adv.room_count() - 1);
    return adv.valid_room(room) ? room : 0;
}

bool movement_command(EngineState& engine, int broom) {
    Adventure& adv = engine.adv;
    if (adv.rooms.empty() || !adv.valid_room(broom)) return false;
    adv.room(broom).visited = 1;
    engine.changes.room(broom - 1);

    TurnState& turn = engine.turn;
    const std::string typed = turn.command;
    // "go north" is "north" for the length of this handler.
    const bool go = starts_with(typed, "go ");
    if (go) turn.command = typed.substr(3);
    const std::string command = turn.command;
    auto put_back = [&] {
        if (go) turn.command = typed;
    };

    int direction = -1;
    for (int d = 0; d < directions_in_use(adv) && direction < 0; ++d)
        if (is_direction_word(d, command)) direction = d;
    const bool listing = asks_for_exits(adv, command);
    if (!listing && direction < 0) {
        put_back();
        return false;
    }
    // The whole command was offered to the author's tasks before; without
    // its "go " it may be one of theirs ("go north" for a task "north").
    if (go && engine.author_tasks->run(engine, TaskRun::kByPlayer)) {
        put_back();
        return true;
    }

    if (listing) turn.reply_text = exits_reply(adv, broom, command);
    bool moved = false;
    if (direction >= 0) {
        const int destination = exit_destination(engine, adv.room(broom).exits[static_cast<size_t>(direction)]);
        if (adv.valid_room(destination)) {
            turn.reply_text = adv.pronouns[0] + " move " + direction_name(direction) + "." + kNl;
            adv.player.room = static_cast<i16>(destination);
            arrive_in_room(engine);
            moved = true;
        }
    }
    put_back();
    return listing || moved;
}

void arrive_in_room(EngineState& engine) {
    Adventure& adv = engine.adv;
    Player& player = adv.player;
    if (player.posture != 0 || player.on_object >= 0) {
        if (player.on_object >= 0) {
            if (engine.settings.show_brackets && valid_object(adv, player.on_object))
                display(engine, "(Getting off " + object_name(adv, player.on_object, NameMode::kDefinite) + " first)" + kNl,
                        kCommandStyle);
            player.on_object = -1;
        } else if (engine.settings.show_brackets) {
            display(engine, std::string("(Standing up first)") + kNl, kCommandStyle);
        }
        player.posture = 0;
    }
    if (!adv.valid_room(player.room)) return;
    Room& room = adv.room(player.room);
    view_room(engine, player.room, room.visited != 0 && !engine.settings.verbose);
    room.visited = 1;
    engine.changes.room(player.room - 1);
}

std::string side_coming_from(const Adventure& adv, int roomfrom, int roomto) {
    if (roomfrom == roomto) return "not moved";
    if (roomfrom == -1 || roomto == 0 || !adv.valid_room(roomfrom)) return "nowhere";
    std::string side = "nowhere";
    const Room& from = adv.room(roomfrom);
    for (int d = 0; d < kCompassPoints; ++d)
        if (from.exits[static_cast<size_t>(d)].dest == roomto) side = kDirectionWords[d].from_side;
    return side;
}

std::array<bool, kDirections> enabled_direction_buttons(const Adventure& adv) {
    std::array<bool, kDirections> enabled{};
    if (!adv.valid_room(adv.player.room)) return enabled;
    for (int d : passable_exits(adv, adv.player.room)) enabled[static_cast<size_t>(d)] = true;
    return enabled;
}

}  // namespace vortan::runner
