// A small adventure whose author tasks change every kind of dynamic state
// (objects in rooms, in a container and held; the player's room; score;
// task flags; variables, one of them random), a scripted game on it, a
// picture of the whole dynamic state, and a scratch folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/adventure.h"
#include "tests/runner/adventure_builder.h"

namespace vortan::testing {

namespace fs = std::filesystem;

// The positions follow the order in which round_trip_adventure creates the objects: lamp 0, box 1,
// coin 2, key 3.
enum TripObject { kLamp, kBox, kCoin, kKey };
// An object's position is shifted by 3 for use as an action subject: the coin at position 2
// becomes 5.
constexpr int dynamic_subject(int position) { return position + 3; }

inline Action move_object_to_room(int ob, int room) { return {0, dynamic_subject(ob), 0, room, 0, {}}; }
inline Action move_object_held(int ob) { return {0, dynamic_subject(ob), 4, 0, 0, {}}; }
inline Action move_object_into_first_container(int ob) { return {0, dynamic_subject(ob), 2, 0, 0, {}}; }
// Rooms are numbered from one for the builder, but this action field takes the room minus one.
inline Action move_player_to(int room) { return {1, 0, 0, room - 1, 0, {}}; }
inline Action add_to_variable(int var, int amount) { return {3, var, 1, amount, 0, {}}; }
inline Action random_variable(int var, int low, int high) { return {3, var, 2, low, high, {}}; }
inline Action score_points(int amount) { return {4, amount, 0, 0, 0, {}}; }
inline Action end_the_game(int how) { return {5, how, 0, 0, 0, {}}; }

inline Adventure round_trip_adventure(const std::string& title = "Round Trip") {
    AdventureBuilder b;
    b.title(title);
    b.show_first_room();
    const int hall = b.room("Hall", "A stone hall.");
    const int cellar = b.room("Cellar", "A damp cellar.");
    const int garden = b.room("Garden", "A green garden.");
    b.object("a", "lamp", hall);
    b.object("a", "box", hall);
    // The coin starts inside the box, and kBox also works as the box's object index because of the
    // creation order.
    b.object("a", "coin", loc::kInside, kBox);
    b.object("a", "key", loc::kHeld);
    b.object_at(kBox).container = 1;
    b.object_at(kBox).open_state = 6;
    b.object_at(kBox).weight = 18;
    b.variable("count", 0);
    b.variable("dice", 0);
    // Every task is repeatable, so tests can run the same command over and over and still see it
    // change state.
    auto task = [&b](const std::string& command, std::vector<Action> actions, const std::string& message) {
        const int number = b.task(command);
        Task& t = b.task_at(number);
        t.repeatable = 1;
        t.actions = std::move(actions);
        t.completion_msg = message;
        return number;
    };
    task("pull lever", {move_object_held(kLamp), score_points(5), add_to_variable(0, 1)}, "The lamp drops into your hands.");
    task("go down", {move_player_to(cellar)}, "You climb down.");
    task("go up", {move_player_to(hall)}, "You climb up.");
    task("go out", {move_player_to(garden)}, "You step outside.");
    // "roll" puts a random value from 1 to 6 into the dice variable and adds 1 to count, so the
    // saved state depends on the random number generator.
    task("roll", {random_variable(1, 1, 6), add_to_variable(0, 1)}, "The dice roll.");
    task("hide coin", {move_object_to_room(kCoin, garden)}, "The coin rolls away.");
    // "bag lamp" puts the lamp into the first container, which is the box, since the box is the
    // only container.
    task("bag lamp", {move_object_into_first_container(kLamp), score_points(3)}, "Into the box it goes.");
    Adventure adv = b.build();
    adv.max_score = 20;
    return adv;
}

// Every field that a command can change and that undo and saved games
// bring back, one per line.
inline std::string dynamic_state(const Adventure& adv) {
    // Each field goes on its own labelled line, in a fixed order, so two states can be compared as
    // strings and a difference shows the exact field.
    std::string s = "score " + std::to_string(adv.score) + "\n";
    const Player& p = adv.player;
    s += "player " + std::to_string(p.room) + " " + std::to_string(p.on_object) + " " + std::to_string(p.posture) +
         " " + std::to_string(p.gender) + " " + std::to_string(p.carried_size) + " " +
         std::to_string(p.carried_weight) + "\n";
    for (const Room& r : adv.rooms) s += "room " + std::to_string(r.visited) + "\n";
    for (const Object& o : adv.objects)
        s += "object " + std::to_string(o.location) + " " + std::to_string(o.seen) + " " + std::to_string(o.parent) +
             " " + std::to_string(o.open_state) + " " + std::to_string(o.weight) + "\n";
    for (const Task& t : adv.tasks) s += "task " + std::to_string(t.done) + " " + std::to_string(t.scored) + "\n";
    // The event line includes the start task and the last task done, so the start-task edge
    // detection is kept as well.
    for (const Event& e : adv.events)
        s += "event " + std::to_string(e.counter) + " " + std::to_string(e.state) + " " +
             std::to_string(e.start_task) + " " + std::to_string(e.last_task_done) + "\n";
    for (const Character& c : adv.characters) s += "character " + std::to_string(c.location) + "\n";
    for (const Variable& v : adv.variables) s += "variable " + v.name + " " + std::to_string(v.value) + "\n";
    return s;
}

// A folder of its own under the system's temporary folder, removed
// afterwards; tests running side by side never share one.
class ScratchFolder {
public:
    // The name joins the process id and a per-process serial, so two folders made by one process,
    // or by two processes, never clash.
    explicit ScratchFolder(const std::string& name)
        : path_(fs::temp_directory_path() / ("vortan_" + name + "_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(next_serial()))) {
        // Anything left under the same name from an earlier run is cleared first, so the folder
        // always starts empty.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        // Owner permissions are added back first so that removal also works after a test has made
        // the folder read-only. The error code stops the destructor from throwing.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    static int next_serial() {
        static int serial = 0;
        return ++serial;
    }
    fs::path path_;
};

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file is read in binary. If the file cannot be opened, the result is an empty
    // string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement. Truncation replaces
    // any earlier contents.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace vortan::testing
