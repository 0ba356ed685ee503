// Play-form games for the saved-game tests: the sample adventure loaded as
// the Runner loads it, and a scripted set of moves that changes every field
// a saved game holds.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/adventure.h"
#include "model/taf_reader.h"
#include "sample_adventure.h"
#include "taf_test_util.h"

namespace vortan::testing {

// Object indexes of the sample (see sample_adventure.h).
enum SampleObject { kBox, kCoin, kTable, kCloak, kChair, kLamp, kRing, kPlate };

// Builds the sample with battles on or off and the given title, turns it into file bytes with
// file_bytes, then reads those bytes back through load_for_play_from_bytes with fixed_random as
// the random source. The game therefore starts from the values a play load gives, not from the
// in-memory build.
inline Adventure sample_game(bool battles = true, const std::string& title = "The Sample") {
    SampleOptions options;
    options.battles = battles;
    Adventure stored = make_sample_adventure(options);
    stored.title = title;
    Adventure adv;
    load_for_play_from_bytes("sample.taf", file_bytes(stored), adv, fixed_random);
    return adv;
}

// Changes every field a saved game holds to a value the load did not give it.
inline void play_scripted_moves(Adventure& adv) {
    // A negative score, and later a negative stamina, check that the sign survives the text form
    // of a save.
    adv.score = -17;
    Player& p = adv.player;
    // The player stands on the chair and wields the ring. Their indexes, 4 and 6, show up as the
    // player's lines in the file layout test.
    p.room = 3;
    p.on_object = kChair;
    p.posture = 2;
    p.gender = 1;
    p.max_size = 8019;
    p.max_weight = 405;
    p.carried_size = 12;
    p.carried_weight = 31;
    p.max_stamina = 40;
    p.stamina = -3;
    p.max_attack = 7;
    p.attack = 6;
    p.max_defense = 5;
    p.defense = 4;
    p.weapon = kRing;
    // Only rooms 1 and 3 become visited, so four rooms read back as 0, 1, 0, 1.
    adv.rooms[1].visited = 1;
    adv.rooms[3].visited = 1;
    // Moves one object: sets its location kind and its parent index, where -1 means no parent, and
    // marks it seen.
    auto put = [&](int ob, i16 location, i16 parent) {
        adv.objects[static_cast<size_t>(ob)].location = location;
        adv.objects[static_cast<size_t>(ob)].parent = parent;
        adv.objects[static_cast<size_t>(ob)].seen = 1;
    };
    put(kLamp, loc::kInside, kBox);
    // The box gains the lamp's weight, since the lamp now sits inside it. Object weights are what
    // the saved file's closing weights block carries.
    adv.objects[kBox].weight = static_cast<i16>(adv.objects[kBox].weight + adv.objects[kLamp].weight);
    put(kCoin, loc::kOn, kTable);
    put(kPlate, loc::kCharWorn, 1);
    put(kRing, loc::kHeld, -1);
    put(kCloak, 4, -1);
    // In the saved text the box's open state is written as " 5 ", between blanks.
    adv.objects[kBox].open_state = 5;
    adv.objects[kLamp].open_state = 6;
    adv.tasks[0].done = 1;
    adv.tasks[2].done = 1;
    adv.tasks[2].scored = 1;
    // Each event gets distinct values. For example, e = 0 gives counter -2, state 4, start task 3,
    // last done 0, and e = 1 gives 298, 3, 2, 1.
    for (size_t e = 0; e < adv.events.size(); ++e) {
        adv.events[e].counter = static_cast<i16>(-2 + static_cast<int>(e) * 300);
        adv.events[e].state = static_cast<u8>(4 - e);
        adv.events[e].start_task = static_cast<i16>(3 - e);
        adv.events[e].last_task_done = static_cast<u8>(e % 2);
    }
    Character& bob = adv.characters[0];
    bob.location = kCharDead;
    bob.seen = 1;
    bob.attitude = 2;
    bob.max_stamina = 30;
    bob.stamina = 0;
    bob.max_attack = 9;
    bob.attack = 2;
    bob.max_defense = 8;
    bob.defense = 1;
    bob.speed = 4;
    bob.next_hit = 200;
    adv.characters[1].location = kCharHiddenByWalk;
    // The two ends of the 32-bit range check that variable values are written and read back in
    // full.
    adv.variables[0].value = INT32_MIN;
    adv.variables[1].value = INT32_MAX;
    adv.turns = 1234567;
}

// The first record in which two games differ, or "" when they are equal.
inline std::string first_difference(const Adventure& a, const Adventure& b) {
    // Checks the scalars first, then each list in a fixed order. It names the first mismatch, such
    // as "object 3", or "object count" when the sizes differ.
    if (a.score != b.score) return "score";
    if (a.turns != b.turns) return "turns";
    if (!(a.player == b.player)) return "player";
    auto each = [](const auto& x, const auto& y, const char* what) -> std::string {
        if (x.size() != y.size()) return std::string(what) + " count";
        for (size_t i = 0; i < x.size(); ++i)
            if (!(x[i] == y[i])) return std::string(what) + " " + std::to_string(i);
        return {};
    };
    // All six comparisons run before the loop, and the first non-empty result in this order wins.
    for (std::string d : {each(a.rooms, b.rooms, "room"), each(a.objects, b.objects, "object"),
                          each(a.tasks, b.tasks, "task"), each(a.events, b.events, "event"),
                          each(a.characters, b.characters, "character"),
                          each(a.variables, b.variables, "variable")})
        if (!d.empty()) return d;
    // Whole-game equality catches any field outside the lists checked above, such as the title.
    return a == b ? std::string() : std::string("another field");
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // Combined with the process id, the counter gives each folder in one run its own name, and
        // each concurrent test process its own folders.
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("vortan-saves-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing if removal fails.
        std::filesystem::remove_all(path_, ec);
    }
    // file("") gives the folder itself with a trailing separator, which the tests use to list its
    // entries.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string read_file(const std::string& path) {
    // If the file cannot be opened, the stream yields nothing and the result is an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const std::string& bytes) {
    // The file is opened in binary mode and truncated, so the bytes replace any earlier content
    // exactly.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace vortan::testing
