#include "model/saved_game.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "model/line_io.h"
#include "model/scrambler.h"
#include "model/taf_file.h"

namespace vortan {

namespace fs = std::filesystem;

namespace {

constexpr char kSaveTitle[] = "Error saving game";
constexpr char kOpenTitle[] = "Error opening game";

// The dynamic state as the file holds it, read and checked apart from the
// game so that nothing is applied until all of it is known to be sound.
struct ObjectState {
    i16 location = 0, parent = -1, weight = 0;
    u8 seen = 0, open_state = 0;
};

struct EventState {
    i16 counter = 0, start_task = 0;
    u8 state = 0, last_task_done = 0;
};

struct CharacterState {
    i16 location = 0;
    u8 seen = 0, attitude = 0, speed = 0, next_hit = 0;
    i16 max_stamina = 0, stamina = 0, max_attack = 0, attack = 0, max_defense = 0, defense = 0;
};

struct GameState {
    i32 score = 0;
    i16 room = 0, on_object = -1;
    i32 posture = 0;
    u8 gender = 0;
    i16 max_size = 0, carried_size = 0, max_weight = 0, carried_weight = 0;
    i16 max_stamina = 0, stamina = 0, max_attack = 0, attack = 0, max_defense = 0, defense = 0,
        weapon = -1;
    std::vector<u8> visited;
    std::vector<ObjectState> objects;
    std::vector<std::pair<u8, u8>> tasks;  // done, scored
    std::vector<EventState> events;
    std::vector<CharacterState> characters;
    std::vector<i32> variables;
    i32 seconds_played = 0;
    i32 turns = 0;
    bool has_weights = false;
};

std::string lower_extension(const std::string& name) {
    std::string ext = name.size() < 4 ? std::string() : name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

[[noreturn]] void fault(const std::string& what) { throw FormatError(what); }

void expect(bool ok, const std::string& what) {
    if (!ok) fault(what);
}

bool is_object_location(int code, int rooms) {
    switch (code) {
    case loc::kHidden: case loc::kHeld: case loc::kInside: case loc::kOn:
    case loc::kWorn: case loc::kCharHeld: case loc::kCharWorn:
        return true;
    default:
        return code >= 1 && code <= rooms;
    }
}

bool is_character_location(int code, int rooms) {
    return code == kCharDead || code == kCharHiddenByWalk || code == 0 ||
           (code >= 1 && code <= rooms);
}

// Everything the engine relies on when it reads these fields back: flags are
// 0 or 1, codes are from their lists, and references point into their tables.
void check_state(const GameState& s, const Adventure& adv) {
    const int rooms = adv.room_count();
    const int objects = static_cast<int>(adv.objects.size());
    const int tasks = static_cast<int>(adv.tasks.size());
    const int characters = static_cast<int>(adv.characters.size());
    const bool battles = adv.battles_enabled == 1;

    expect(s.room >= 1 && s.room <= rooms,
           "the player's room " + std::to_string(s.room) + " is not a room");
    expect(s.on_object >= -1 && s.on_object < objects,
           "the player is on object " + std::to_string(s.on_object) + ", which does not exist");
    expect(s.posture >= 0 && s.posture <= 2,
           "the player's posture " + std::to_string(s.posture) + " is not 0, 1 or 2");
    expect(s.gender <= 2, "the player's gender " + std::to_string(s.gender) + " is not 0, 1 or 2");
    if (battles)
        expect(s.weapon >= -1 && s.weapon < objects,
               "the player's weapon " + std::to_string(s.weapon) + " is not an object");
    for (size_t r = 0; r < s.visited.size(); ++r)
        expect(s.visited[r] <= 1, "room " + std::to_string(r + 1) + "'s visited flag is not 0 or 1");

    for (int i = 0; i < objects; ++i) {
        const ObjectState& o = s.objects[static_cast<size_t>(i)];
        const std::string who = "object " + std::to_string(i);
        expect(is_object_location(o.location, rooms),
               who + "'s location " + std::to_string(o.location) + " is not a location");
        expect(o.seen <= 1, who + "'s seen flag is not 0 or 1");
        if (adv.objects[static_cast<size_t>(i)].open_state != kCannotOpen)
            expect(o.open_state == kClosed || o.open_state == kOpen, who + "'s open state is not 5 or 6");
        if (o.location == loc::kInside || o.location == loc::kOn)
            expect(o.parent >= 0 && o.parent < objects && o.parent != i,
                   who + " lies in or on object " + std::to_string(o.parent) + ", which is not another object");
        else if (o.location == loc::kCharHeld || o.location == loc::kCharWorn)
            expect(o.parent >= 0 && o.parent < characters,
                   who + " is with character " + std::to_string(o.parent) + ", who does not exist");
        else
            expect(o.parent >= -1, who + "'s parent " + std::to_string(o.parent) + " is not -1 or an index");
    }
    // Nothing may hold itself, directly or through others.
    for (int i = 0; i < objects; ++i) {
        int at = i;
        for (int steps = 0; ; ++steps) {
            const ObjectState& o = s.objects[static_cast<size_t>(at)];
            if (o.location != loc::kInside && o.location != loc::kOn) break;
            expect(steps < objects, "objects lie in or on each other in a circle");
            at = o.parent;
        }
    }

    for (int t = 0; t < tasks; ++t) {
        const auto& [done, scored] = s.tasks[static_cast<size_t>(t)];
        expect(done <= 1 && scored <= 1,
               "task " + std::to_string(t + 1) + "'s flags are not 0 or 1");
    }
    for (size_t e = 0; e < s.events.size(); ++e) {
        const EventState& ev = s.events[e];
        const std::string who = "event " + std::to_string(e + 1);
        expect(ev.start_task >= 0 && ev.start_task <= tasks,
               who + "'s start task " + std::to_string(ev.start_task) + " does not exist");
        expect(ev.state <= 4, who + "'s state " + std::to_string(ev.state) + " is not 0 to 4");
        expect(ev.last_task_done <= 1, who + "'s last task flag is not 0 or 1");
    }
    for (int c = 0; c < characters; ++c) {
        const CharacterState& ch = s.characters[static_cast<size_t>(c)];
        const std::string who = "character " + std::to_string(c);
        expect(is_character_location(ch.location, rooms),
               who + "'s location " + std::to_string(ch.location) + " is not a location");
        expect(ch.seen <= 1, who + "'s seen flag is not 0 or 1");
        if (battles) {
            expect(ch.attitude <= 2, who + "'s attitude " + std::to_string(ch.attitude) + " is not 0, 1 or 2");
            expect(ch.speed <= 4, who + "'s speed " + std::to_string(ch.speed) + " is not 0 to 4");
        }
    }
}

GameState extract_state(const Adventure& adv, i32 seconds_played) {
    GameState s;
    const Player& p = adv.player;
    s.score = adv.score;
    s.room = p.room;
    s.on_object = p.on_object;
    s.posture = p.posture;
    s.gender = p.gender;
    s.max_size = p.max_size;
    s.carried_size = p.carried_size;
    s.max_weight = p.max_weight;
    s.carried_weight = p.carried_weight;
    s.max_stamina = p.max_stamina;
    s.stamina = p.stamina;
    s.max_attack = p.max_attack;
    s.attack = p.attack;
    s.max_defense = p.max_defense;
    s.defense = p.defense;
    s.weapon = p.weapon;
    for (const Room& r : adv.rooms) s.visited.push_back(r.visited);
    for (const Object& o : adv.objects)
        s.objects.push_back({o.location, o.parent, o.weight, o.seen, o.open_state});
    for (const Task& t : adv.tasks) s.tasks.emplace_back(t.done, t.scored);
    for (const Event& e : adv.events)
        s.events.push_back({e.counter, e.start_task, e.state, e.last_task_done});
    for (const Character& c : adv.characters) {
        CharacterState ch;
        ch.location = c.location;
        ch.seen = c.seen;
        ch.attitude = c.attitude;
        ch.max_stamina = c.max_stamina;
        ch.stamina = c.stamina;
        ch.max_attack = c.max_attack;
        ch.attack = c.attack;
        ch.max_defense = c.max_defense;
        ch.defense = c.defense;
        ch.speed = c.speed;
        ch.next_hit = c.next_hit;
        s.characters.push_back(ch);
    }
    for (const Variable& v : adv.variables) s.variables.push_back(v.value);
    s.seconds_played = seconds_played;
    s.turns = adv.turns;
    s.has_weights = true;
    return s;
}

// Cannot fail: every value has been checked against `adv`'s tables.
void apply_state(const GameState& s, Adventure& adv) {
    Player& p = adv.player;
    adv.score = s.score;
    p.room = s.room;
    p.on_object = s.on_object;
    p.posture = s.posture;
    p.gender = s.gender;
    p.max_size = s.max_size;
    p.carried_size = s.carried_size;
    p.max_weight = s.max_weight;
    p.carried_weight = s.carried_weight;
    const bool battles = adv.battles_enabled == 1;
    if (battles) {
        p.max_stamina = s.max_stamina;
        p.stamina = s.stamina;
        p.max_attack = s.max_attack;
        p.attack = s.attack;
        p.max_defense = s.max_defense;
        p.defense = s.defense;
        p.weapon = s.weapon;
    }
    for (size_t r = 0; r < adv.rooms.size(); ++r) adv.rooms[r].visited = s.visited[r];
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        Object& o = adv.objects[i];
        const ObjectState& os = s.objects[i];
        o.location = os.location;
        o.parent = os.parent;
        o.seen = os.seen;
        if (o.open_state != kCannotOpen) o.open_state = os.open_state;
        if (s.has_weights) o.weight = os.weight;
    }
    for (size_t t = 0; t < adv.tasks.size(); ++t) {
        adv.tasks[t].done = s.tasks[t].first;
        adv.tasks[t].scored = s.tasks[t].second;
    }
    for (size_t e = 0; e < adv.events.size(); ++e) {
        Event& ev = adv.events[e];
        ev.counter = s.events[e].counter;
        ev.start_task = s.events[e].start_task;
        ev.state = s.events[e].state;
        ev.last_task_done = s.events[e].last_task_done;
    }
    for (size_t c = 0; c < adv.characters.size(); ++c) {
        Character& ch = adv.characters[c];
        const CharacterState& cs = s.characters[c];
        ch.location = cs.location;
        ch.seen = cs.seen;
        if (battles) {
            ch.attitude = cs.attitude;
            ch.max_stamina = cs.max_stamina;
            ch.stamina = cs.stamina;
            ch.max_attack = cs.max_attack;
            ch.attack = cs.attack;
            ch.max_defense = cs.max_defense;
            ch.defense = cs.defense;
            ch.speed = cs.speed;
            ch.next_hit = cs.next_hit;
        }
    }
    for (size_t v = 0; v < adv.variables.size(); ++v) adv.variables[v].value = s.variables[v];
    adv.turns = s.turns;
}

void write_state(LineWriter& out, const GameState& s, const Adventure& adv) {
    const bool battles = adv.battles_enabled == 1;
    out.text(adv.title);
    out.number(adv.room_count());
    out.number(static_cast<std::int64_t>(adv.objects.size()));
    out.number(static_cast<std::int64_t>(adv.tasks.size()));
    out.number(static_cast<std::int64_t>(adv.events.size()));
    out.number(static_cast<std::int64_t>(adv.characters.size()));
    out.number(s.score);
    for (std::int64_t n : {std::int64_t{s.room}, std::int64_t{s.on_object}, std::int64_t{s.posture},
                           std::int64_t{s.gender}, std::int64_t{s.max_size},
                           std::int64_t{s.carried_size}, std::int64_t{s.max_weight},
                           std::int64_t{s.carried_weight}})
        out.number(n);
    if (battles)
        for (i16 n : {s.max_stamina, s.stamina, s.max_attack, s.attack, s.max_defense, s.defense,
                      s.weapon})
            out.number(n);
    for (u8 v : s.visited) out.number(v);
    for (size_t i = 0; i < s.objects.size(); ++i) {
        const ObjectState& o = s.objects[i];
        out.number(o.location);
        out.number(o.seen);
        out.number(o.parent);
        if (adv.objects[i].open_state != kCannotOpen) out.raw(" " + std::to_string(o.open_state) + " ");
    }
    for (const auto& [done, scored] : s.tasks) {
        out.number(done);
        out.number(scored);
    }
    for (const EventState& e : s.events) {
        out.number(e.counter);
        out.number(e.start_task);
        out.number(e.state);
        out.number(e.last_task_done);
    }
    for (const CharacterState& c : s.characters) {
        out.number(c.location);
        out.number(c.seen);
        if (battles)
            for (std::int64_t n : {std::int64_t{c.attitude}, std::int64_t{c.max_stamina},
                                   std::int64_t{c.stamina}, std::int64_t{c.max_attack},
                                   std::int64_t{c.attack}, std::int64_t{c.max_defense},
                                   std::int64_t{c.defense}, std::int64_t{c.speed},
                                   std::int64_t{c.next_hit}})
                out.number(n);
    }
    for (i32 v : s.variables) out.number(v);
    out.number(s.seconds_played);
    out.number(s.turns);
    out.text(kWeightsMarker);
    for (const ObjectState& o : s.objects) out.number(o.weight);
}

// Everything after the five counts, which the caller has matched.
GameState read_state(LineReader& in, const Adventure& adv) {
    const bool battles = adv.battles_enabled == 1;
    GameState s;
    s.score = in.int32();
    s.room = in.int16();
    s.on_object = in.int16();
    s.posture = in.int32();
    s.gender = in.byte();
    s.max_size = in.int16();
    s.carried_size = in.int16();
    s.max_weight = in.int16();
    s.carried_weight = in.int16();
    if (battles) {
        s.max_stamina = in.int16();
        s.stamina = in.int16();
        s.max_attack = in.int16();
        s.attack = in.int16();
        s.max_defense = in.int16();
        s.defense = in.int16();
        s.weapon = in.int16();
    }
    for (size_t r = 0; r < adv.rooms.size(); ++r) s.visited.push_back(in.byte());
    for (const Object& live : adv.objects) {
        ObjectState o;
        o.location = in.int16();
        o.seen = in.byte();
        o.parent = in.int16();
        o.open_state = live.open_state != kCannotOpen ? in.byte() : u8{kCannotOpen};
        o.weight = live.weight;
        s.objects.push_back(o);
    }
    for (size_t t = 0; t < adv.tasks.size(); ++t) {
        const u8 done = in.byte();
        s.tasks.emplace_back(done, in.byte());
    }
    for (size_t e = 0; e < adv.events.size(); ++e) {
        EventState ev;
        ev.counter = in.int16();
        ev.start_task = in.int16();
        ev.state = in.byte();
        ev.last_task_done = in.byte();
        s.events.push_back(ev);
    }
    for (size_t c = 0; c < adv.characters.size(); ++c) {
        CharacterState ch;
        ch.location = in.int16();
        ch.seen = in.byte();
        if (battles) {
            ch.attitude = in.byte();
            ch.max_stamina = in.int16();
            ch.stamina = in.int16();
            ch.max_attack = in.int16();
            ch.attack = in.int16();
            ch.max_defense = in.int16();
            ch.defense = in.int16();
            ch.speed = in.byte();
            ch.next_hit = in.byte();
        }
        s.characters.push_back(ch);
    }
    for (size_t v = 0; v < adv.variables.size(); ++v) s.variables.push_back(in.int32());
    s.seconds_played = in.int32();
    s.turns = in.int32();
    if (!in.at_end()) {
        expect(in.text() == kWeightsMarker,
               "line " + std::to_string(in.line_number()) + " follows the turn count but is not \"" +
                   kWeightsMarker + "\"");
        for (ObjectState& o : s.objects) o.weight = in.int16();
        s.has_weights = true;
        expect(in.at_end(), "the file goes on after line " + std::to_string(in.line_number()));
    }
    return s;
}

RestoreResult failed(RestoreFailure failure, Notice notice, std::string pane = {}) {
    RestoreResult result;
    result.failure = failure;
    result.notice = std::move(notice);
    result.pane_text = std::move(pane);
    return result;
}

RestoreResult damaged(const std::string& name, const std::string& description) {
    return failed(RestoreFailure::kDamaged,
                  {Icon::kWarning, kOpenTitle,
                   "Error opening " + name +
                       "\rThe file is damaged or is not a saved game.  Your current game has not "
                       "been changed.\r[" + description + "]"},
                  "Error opening file.\n");
}

// A file whose title differs counts as another adventure's saved game only
// when the five counts that follow are numbers; anything else is damaged.
bool counts_follow(LineReader in) {
    try {
        for (int i = 0; i < 5; ++i) in.number(0, INT16_MAX);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

}  // namespace

bool has_tas_extension(const std::string& name) { return lower_extension(name) == ".tas"; }

std::string saved_game_text(const Adventure& adv, i32 seconds_played) {
    const GameState state = extract_state(adv, seconds_played);
    check_state(state, adv);
    LineWriter out;
    write_state(out, state, adv);
    return out.bytes();
}

SaveGameResult save_game(const std::string& path, const Adventure& adv, i32 seconds_played) {
    SaveGameResult result;
    auto fail = [&](const std::string& why) {
        result.notice = Notice{Icon::kWarning, kSaveTitle,
                               "The game could not be saved to " + path + ".\r" + why};
        return result;
    };
    if (!has_tas_extension(path)) {
        result.notice = Notice{Icon::kError, kSaveTitle, "Not a *.tas file"};
        return result;
    }
    std::string bytes;
    try {
        bytes = saved_game_text(adv, seconds_played);
    } catch (const FormatError& e) {
        return fail(std::string("The game's state cannot be written: ") + e.what() + ".");
    }
    scramble_in_place(bytes);

    // Keep the previous save as name.bak before replacing it. It is copied,
    // not moved, so that the name always holds a whole saved game.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) return fail("A folder or device has that name.");
        std::ifstream old(path, std::ios::binary);
        std::string previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (!old.is_open() || old.bad()) return fail("The previous saved game cannot be read to keep it as a backup.");
        if (auto error = replace_file(path + ".bak", previous))
            return fail("The previous saved game could not be kept as " + path + ".bak (" + *error +
                        ").  It is unchanged.");
    }
    if (auto error = replace_file(path, bytes))
        return fail("Writing the file failed (" + *error + ").  Any previous saved game of that name is unchanged.");
    result.ok = true;
    return result;
}

RestoreResult restore_game_from_bytes(const std::string& name, std::string_view bytes,
                                      Adventure& adv) {
    if (!has_tas_extension(name))
        return failed(RestoreFailure::kNotTas,
                      {Icon::kWarning, "", "Error opening Adventure - Not a *.tas file"});
    if (bytes.size() > kMaxSavedGameBytes) return damaged(name, "the file is too large to be a saved game");

    const std::string plain = scrambled(bytes);
    LineReader in(plain);
    try {
        if (in.text() != adv.title) {
            if (!counts_follow(in)) return damaged(name, "the file does not begin like a saved game");
            RestoreResult result = failed(RestoreFailure::kNone,
                                          {Icon::kWarning, "Incorrect file",
                                           "This adventure file is not for this adventure"},
                                          "Incorrect file\n");
            result.status = RestoreStatus::kOtherAdventure;
            return result;
        }
        const std::int64_t counts[5] = {in.number(), in.number(), in.number(), in.number(), in.number()};
        const std::int64_t expected[5] = {
            adv.room_count(), static_cast<std::int64_t>(adv.objects.size()),
            static_cast<std::int64_t>(adv.tasks.size()), static_cast<std::int64_t>(adv.events.size()),
            static_cast<std::int64_t>(adv.characters.size())};
        if (!std::equal(std::begin(counts), std::end(counts), std::begin(expected))) {
            RestoreResult result = failed(
                RestoreFailure::kNone,
                {Icon::kWarning, "",
                 "This adventure has changed since you saved this game file.  Aborting load!"},
                "Aborting!\n");
            result.status = RestoreStatus::kAdventureChanged;
            result.reply = "Adventure save file out of date for this adventure!";
            return result;
        }
        const GameState state = read_state(in, adv);
        check_state(state, adv);
        apply_state(state, adv);
        RestoreResult result;
        result.status = RestoreStatus::kRestored;
        result.pane_text = "done.";
        result.seconds_played = state.seconds_played;
        result.weights_restored = state.has_weights;
        return result;
    } catch (const FormatError& e) {
        return damaged(name, e.what());
    }
}

RestoreResult restore_game(const std::string& path, Adventure& adv) {
    if (!has_tas_extension(path))
        return failed(RestoreFailure::kNotTas,
                      {Icon::kWarning, "", "Error opening Adventure - Not a *.tas file"});
    std::error_code ec;
    if (!fs::exists(path, ec) || fs::is_directory(path, ec))
        return failed(RestoreFailure::kNotFound, {Icon::kWarning, "", "Cannot find Adventure Save file!"});
    const auto size = fs::file_size(path, ec);
    if (ec) return damaged(path, ec.message());
    if (size > kMaxSavedGameBytes) return damaged(path, "the file is too large to be a saved game");
    std::ifstream file(path, std::ios::binary);
    if (!file) return damaged(path, "the file cannot be opened");
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return damaged(path, "the file cannot be read");
    return restore_game_from_bytes(path, bytes, adv);
}

}  // namespace vortan
