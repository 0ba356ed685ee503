#include "runner/world/travel.h"

#include <deque>
#include <string>

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/world/exits.h"
#include "runner/world/movement.h"

namespace vortan::runner {

namespace {

constexpr int kUnreached = -1;

// Breadth-first search from `from`: each room's predecessor on a shortest
// route (kUnreached when the room cannot be reached; `from` is its own).
std::vector<int> predecessors_from(const Adventure& adv, int from) {
    std::vector<int> previous(static_cast<size_t>(adv.room_count()) + 1, kUnreached);
    if (!adv.valid_room(from)) return previous;
    previous[static_cast<size_t>(from)] = from;
    std::deque<int> queue{from};
    const int directions = directions_in_use(adv);
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        for (int d = 0; d < directions; ++d) {
            const Exit& exit = adv.room(room).exits[static_cast<size_t>(d)];
            if (!adv.valid_room(exit.dest) || !exit_passable(adv, exit)) continue;
            int& seen = previous[static_cast<size_t>(exit.dest)];
            if (seen != kUnreached) continue;
            seen = room;
            queue.push_back(exit.dest);
        }
    }
    return previous;
}

// The direction that leads from `room` to `next`: the highest-numbered one
// passable now, else the highest-numbered one at all (typing it shows the
// player why the way is shut), -1 when no exit leads there.
int direction_towards(const Adventure& adv, int room, int next) {
    if (!adv.valid_room(room)) return -1;
    int passable = -1, any = -1;
    for (int d = 0; d < directions_in_use(adv); ++d) {
        const Exit& exit = adv.room(room).exits[static_cast<size_t>(d)];
        if (exit.dest != next) continue;
        any = d;
        if (exit_passable(adv, exit)) passable = d;
    }
    return passable >= 0 ? passable : any;
}

std::string room_name(const Adventure& adv, int room) { return to_lower(adv.room(room).short_desc); }

// A journey's steps are typed commands; a step can never start another
// journey (an author's synonym could turn "north" into "go to ..."), so
// travel does not nest.
int journeys_under_way = 0;

struct JourneyUnderWay {
    JourneyUnderWay() { ++journeys_under_way; }
    ~JourneyUnderWay() { --journeys_under_way; }
    JourneyUnderWay(const JourneyUnderWay&) = delete;
    JourneyUnderWay& operator=(const JourneyUnderWay&) = delete;
};

bool still_playing(const EngineState& engine) {
    return engine.game.playing && engine.game.ended == kPlaying && !engine.game.program_ending;
}

// The room names that `wanted` picks: equal names, or names that contain it.
struct NameSearch {
    std::vector<int> candidates;  // reachable rooms of a matching name
    bool some_name_matched = false;
};

// `reachable`: the predecessors from the player's room (one search serves
// every room of the name).
NameSearch search_rooms(const Adventure& adv, const std::vector<int>& reachable, const std::string& wanted,
                        bool exact) {
    NameSearch found;
    for (int room = 1; room <= adv.room_count(); ++room) {
        const std::string name = to_lower(strip_tags(adv.room(room).short_desc));
        const bool matches = exact ? name == wanted : name.find(wanted) != std::string::npos;
        if (!matches) continue;
        found.some_name_matched = true;
        if (reachable[static_cast<size_t>(room)] != kUnreached) found.candidates.push_back(room);
    }
    return found;
}

NameSearch find_place(const Adventure& adv, const std::string& wanted) {
    const std::vector<int> reachable = predecessors_from(adv, adv.player.room);
    NameSearch found = search_rooms(adv, reachable, wanted, true);
    if (found.candidates.size() != 1) {
        const bool matched_exactly = found.some_name_matched;
        found = search_rooms(adv, reachable, wanted, false);
        found.some_name_matched = found.some_name_matched || matched_exactly;
    }
    return found;
}

// What follows "goto", "go to" or "go"; empty when the command is not a "go to".
std::string place_asked_for(const std::string& command) {
    if (command == "goto" || command == "go to" || command == "go") return {};
    for (const char* opening : {"goto ", "go to ", "go "})
        if (starts_with(command, opening)) return command.substr(std::char_traits<char>::length(opening));
    const size_t at = find_word(command, "goto");
    if (at == std::string::npos || at + 5 > command.size()) return {};
    return command.substr(at + 5);
}

}  // namespace

std::vector<int> route_between(const Adventure& adv, int from, int target) {
    std::vector<int> route;
    if (!adv.valid_room(from) || !adv.valid_room(target) || from == target) return route;
    const std::vector<int> previous = predecessors_from(adv, from);
    if (previous[static_cast<size_t>(target)] == kUnreached) return route;
    for (int room = target; room != from; room = previous[static_cast<size_t>(room)]) route.push_back(room);
    return {route.rbegin(), route.rend()};
}

std::vector<int> reachable_visited_rooms(const Adventure& adv, int from) {
    std::vector<int> rooms;
    const std::vector<int> previous = predecessors_from(adv, from);
    for (int room = 1; room <= adv.room_count(); ++room)
        if (room != from && previous[static_cast<size_t>(room)] != kUnreached && adv.room(room).visited)
            rooms.push_back(room);
    return rooms;
}

bool can_reach(const Adventure& adv, int from, int target) {
    return adv.valid_room(target) && (target == from || !route_between(adv, from, target).empty());
}

Journey travel_to(EngineState& engine, int target) {
    Adventure& adv = engine.adv;
    const std::vector<int> route = route_between(adv, adv.player.room, target);
    if (route.empty() || journeys_under_way > 0) {
        if (adv.valid_room(target))
            engine.turn.reply_text += adv.pronouns[0] + " cannot get to " + room_name(adv, target) + " from here!";
        return Journey::kNoRoute;
    }
    JourneyUnderWay journey;
    // Anything already said this turn comes before the journey.
    if (!engine.turn.reply_text.empty()) {
        display(engine, engine.turn.reply_text + kNl, kTextStyle);
        engine.turn.reply_text.clear();
    }
    display(engine, "Moving to " + room_name(adv, target) + "..." + kNl, kTextStyle);
    for (int step : route) {
        if (!still_playing(engine)) return Journey::kStopped;
        const int direction = direction_towards(adv, adv.player.room, step);
        if (direction < 0) return Journey::kStopped;
        engine.game_control->type_line(engine, typed_direction(direction));
        if (adv.player.room != step) return Journey::kStopped;
    }
    return still_playing(engine) && adv.player.room == target ? Journey::kArrived : Journey::kStopped;
}

GoTo go_to_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    if (!starts_with(turn.command, "go ") && !contains_word("goto", turn.command)) return GoTo::kNotGoTo;
    const std::string wanted = place_asked_for(turn.command);
    if (wanted.empty() || journeys_under_way > 0 || !adv.valid_room(adv.player.room)) return GoTo::kNotGoTo;

    NameSearch found = find_place(adv, wanted);
    // "go to the kitchen" for a room called "Kitchen".
    if (!found.some_name_matched && starts_with(wanted, "the ") && wanted.size() > 4)
        found = find_place(adv, wanted.substr(4));

    std::string& reply = turn.reply_text;
    const std::vector<int>& candidates = found.candidates;
    if (candidates.empty()) {
        reply += found.some_name_matched ? adv.pronouns[0] + " can't get there from here." : "Unknown place.";
        return GoTo::kReplied;
    }
    if (candidates.size() == 1) {
        const int target = candidates[0];
        if (target == adv.player.room) {
            reply += adv.pronouns[0] + " " + adv.pronouns[4] + " already " + room_name(adv, target) + "!";
            return GoTo::kReplied;
        }
        const Journey journey = travel_to(engine, target);
        if (journey == Journey::kNoRoute) return GoTo::kReplied;
        if (journey == Journey::kArrived) display(engine, "Arrived " + room_name(adv, target) + "." + kNl, kTextStyle);
        return GoTo::kTravelled;
    }
    if (!reply.empty()) reply += kNl;
    reply += "Which \"" + wanted + "\"? ";
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0) reply += ", ";
        if (i + 1 == candidates.size()) reply += "or ";
        reply += "'" + adv.room(candidates[i]).short_desc + "'";
    }
    reply += ".";
    // The answer names the room: "kitchen garden" goes on as "goto kitchen garden".
    turn.pending_question = "goto";
    return GoTo::kReplied;
}

}  // namespace vortan::runner
