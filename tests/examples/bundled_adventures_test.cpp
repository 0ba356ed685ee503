// The bundled adventures: their saved files load, they hold what they
// promise, and their puzzles work through the engine.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "examples/examples.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"
#include "runner/game/engine.h"
#include "runner/scripted/scripted_frontend.h"

namespace {

using namespace vortan;

// Directory that holds the saved bundled adventures, fixed when the tests are compiled; every path
// below is this plus "/" plus a file name, so the .taf files must already be written there when
// the tests run.
const std::string kBuilt = VORTAN_EXAMPLES_DIR;

// Pairs a saved file name with the function that builds the same adventure in memory, so the file
// on disk can be checked against a fresh build.
struct Bundled {
    const char* file;
    std::function<Adventure()> make;
};

// Every entry is loaded by the first test below; an adventure added here needs both its builder
// and its saved file in kBuilt.
const Bundled kBundled[] = {{"cloak.taf", examples::cloak_of_darkness}, {"showcase.taf", examples::showcase}};

// Gives no answer to either prompt the editor's open may raise, so a file that asked for a
// password or a version would not wait on a person.
class NoPrompts : public OpenPrompts {
public:
    std::optional<std::string> password() override { return std::nullopt; }
    std::optional<std::string> input_version(const std::string&) override { return std::nullopt; }
};

// Loads each file twice, for play and for editing, and holds the editing copy to whole-adventure
// equality with a fresh build; an ASSERT ends the test at the first file that fails to load, so
// later files go unchecked in that run.
TEST(BundledAdventures, TheSavedFilesLoadForPlayAndForEditing) {
    for (const Bundled& b : kBundled) {
        const std::string path = kBuilt + "/" + b.file;
        Adventure played;
        // The third argument is a function that always returns 0.5, so whatever the load draws
        // from it is the same on every run.
        PlayLoad load = load_for_play(path, played, [] { return 0.5; });
        // The failure message prefers the notice's text and falls back to the pane text when no
        // notice was set.
        ASSERT_TRUE(load.ok()) << b.file << ": " << (load.notice ? load.notice->text : load.pane_text);

        NoPrompts prompts;
        EditLoad edit = open_for_editing(path, prompts, "");
        ASSERT_TRUE(edit.ok()) << b.file;
        // The file holds exactly the records the program wrote.
        Adventure expected = b.make();
        // The save date is taken from the loaded copy so that the equality below ignores it; every
        // other field must match what the builder wrote.
        expected.save_date = edit.adventure.save_date;
        EXPECT_TRUE(edit.adventure == expected) << b.file;
        // The play load is held only to the room count, since the editing load has already been
        // compared in full.
        EXPECT_EQ(played.room_count(), expected.room_count());
    }
}

TEST(BundledAdventures, TheShowcaseUsesWhatTheKitOffers) {
    Adventure adv;
    ASSERT_TRUE(load_for_play(kBuilt + "/showcase.taf", adv, [] { return 0.5; }).ok());
    // True when at least one object passes the given test, and false for an adventure with no
    // objects; it reads the loaded adventure by reference.
    auto any_object = [&adv](const std::function<bool(const Object&)>& test) {
        for (const Object& o : adv.objects)
            if (test(o)) return true;
        return false;
    };
    auto any_task = [&adv](const std::function<bool(const Task&)>& test) {
        for (const Task& t : adv.tasks)
            if (test(t)) return true;
        return false;
    };
    bool locked_exit = false, diagonal_exit = false, group_exit = false;
    // One pass over every exit of every room sets three flags; an exit with dest 0 leads nowhere
    // and sets none of the first two.
    for (const Room& r : adv.rooms)
        for (int d = 0; d < kDirections; ++d) {
            const Exit& e = r.exits[static_cast<size_t>(d)];
            // An exit with a destination and a task number above zero counts as locked, that task
            // deciding whether it can be used.
            if (e.dest > 0 && e.task > 0) locked_exit = true;
            // Directions numbered from kNorthEast upward are taken as the diagonal ones.
            if (e.dest > 0 && d >= kNorthEast) diagonal_exit = true;
            // A destination above the room count names a room group rather than a room: with 12
            // rooms, 13 is the first group.
            if (e.dest > adv.room_count()) group_exit = true;
        }
    bool walking_talker = false, enemy = false;
    for (const Character& c : adv.characters) {
        // A walking talker needs at least one topic and a first walk of two or more steps.
        if (!c.walks.empty() && !c.topics.empty() && c.walks[0].steps.size() > 1) walking_talker = true;
        // An enemy here needs attitude 2, some stamina and a kill task set.
        if (c.attitude == 2 && c.stamina > 0 && c.kill_task > 0) enemy = true;
    }
    // Pairs a printable name with its result, so a failed EXPECT_TRUE says which feature is
    // absent.
    struct Feature {
        const char* name;
        bool present;
    };
    for (const Feature& f : {
             Feature{"a dozen rooms", adv.room_count() == 12},
             Feature{"a container", any_object([](const Object& o) { return o.container && o.open_state; })},
             Feature{"a surface", any_object([](const Object& o) { return o.surface != 0; })},
             Feature{"a wearable", any_object([](const Object& o) { return o.wearable && !o.is_static; })},
             Feature{"a weapon", any_object([](const Object& o) { return o.weapon && o.hit_value > 0; })},
             Feature{"a locked door opened by a task", locked_exit},
             Feature{"a timed event", !adv.events.empty() && adv.events[0].finish_task > 0},
             Feature{"a walking character with topics", walking_talker},
             Feature{"a battle", adv.battles_enabled == 1 && enemy},
             Feature{"a variable", !adv.variables.empty() &&
                                       any_task([](const Task& t) {
                                           // One restriction of kind 4 in any task is enough;
                                           // together with a non-empty variable list, that makes
                                           // the feature present.
                                           for (const Restriction& r : t.restrictions)
                                               if (r.kind == 4) return true;
                                           return false;
                                       })},
             Feature{"hints", any_task([](const Task& t) { return !t.hint_sledgehammer.empty(); })},
             Feature{"a room group used by an exit", !adv.room_groups.empty() && group_exit},
             Feature{"an eight-point map", adv.eight_point == 1 && diagonal_exit},
         })
        EXPECT_TRUE(f.present) << f.name;
}

// The cloak's puzzle played through the engine, putting the player in each
// room directly so that only the adventure's own tasks are tested.
struct CloakGame {
    // Declared before engine because members are built in declaration order and the engine is
    // handed this front end when it is built.
    runner::ScriptedFrontEnd front{1};
    runner::Engine engine{front};
    // Room numbers in the cloak adventure, counted from 1.
    int foyer = 1, bar = 2, cloakroom = 3;

    // Opens the saved cloak file and takes what the opening showed, so the first play returns only
    // its own reply.
    CloakGame() {
        engine.open_adventure(kBuilt + "/cloak.taf");
        front.take_shown();
    }
    // Sends one line to the engine and returns, and clears, all text shown since the last take.
    std::string play(const std::string& line) {
        engine.enter(line);
        return front.take_shown();
    }
    // Writes the player's room number straight into the engine's adventure without typing any
    // command.
    void go(int room) { engine.adv.player.room = static_cast<i16>(room); }
    bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

// Walks the winning path: a dark bar, hanging the cloak for the first point, a lit bar, then
// reading for the second point and a won game.
TEST(CloakOfDarkness, HangingTheCloakLightsTheBarAndReadingWins) {
    CloakGame g;
    g.go(g.bar);
    EXPECT_TRUE(g.contains(g.play("look"), "It is pitch dark in here.")) << "the cloak darkens the bar";
    g.go(g.cloakroom);
    EXPECT_EQ(g.play("hang cloak on hook"), "You hang the velvet cloak on the brass hook.\n");
    EXPECT_EQ(g.engine.adv.score, 1);
    g.go(g.bar);
    const std::string lit = g.play("look");
    EXPECT_TRUE(g.contains(lit, "Sawdust lies thick on the floor.")) << lit;
    const std::string won = g.play("read message");
    EXPECT_TRUE(g.contains(won, "The night belongs to the patient.")) << won;
    EXPECT_TRUE(g.contains(won, "You scored 2 out of the maximum 2!")) << won;
    EXPECT_EQ(g.engine.game.ended, 1);
}

// With the cloak hung after 0 or 1 blunders, reading wins; after 2 the game is lost, and after 3
// the reply also says the message is scuffed.
TEST(CloakOfDarkness, BlunderingInTheDarkSpoilsTheMessage) {
    struct Case {
        int blunders;
        int ended;  // 1 won, 3 lost
        const char* shown;
    };
    for (const Case& c : {Case{0, 1, "The night belongs to the patient."},
                          Case{1, 1, "The night belongs to the patient."},
                          Case{2, 3, "Better luck next time."},
                          Case{3, 3, "scuffed into a mess"}}) {
        CloakGame g;
        g.go(g.bar);
        for (int i = 0; i < c.blunders; ++i)
            EXPECT_TRUE(g.contains(g.play(i % 2 ? "x floor" : "read message"), "You grope about blindly."));
        // If looking added a blunder, every count in the table would be off by one.
        EXPECT_TRUE(g.contains(g.play("look"), "pitch dark")) << "looking is not blundering";
        g.go(g.cloakroom);
        g.play("hang cloak");
        g.go(g.bar);
        const std::string reply = g.play("read message");
        EXPECT_TRUE(g.contains(reply, c.shown)) << c.blunders << ": " << reply;
        EXPECT_EQ(g.engine.game.ended, c.ended) << c.blunders;
    }
}

TEST(CloakOfDarkness, TheStreetDoorAndTheHookNeedTheRightPlace) {
    CloakGame g;
    // With no go() first, this runs in the room the adventure starts the player in, and moving
    // north from there is refused with its own message.
    EXPECT_EQ(g.play("n"), "You've only just come in out of the rain. The night outside is no kinder than it was.\n");
    EXPECT_EQ(g.play("hang cloak"), "You can't do that here!\n");
    g.go(g.cloakroom);
    g.play("hang cloak");
    // The cloak was hung by the line above, so a second hang finds it no longer held.
    EXPECT_EQ(g.play("hang cloak"), "You aren't holding the cloak.\n");
}

}  // namespace

namespace {

// The showcase's tasks, with the player and the things put in place directly.
struct ShowcaseGame {
    runner::ScriptedFrontEnd front{1};
    runner::Engine engine{front};

    ShowcaseGame() {
        engine.open_adventure(kBuilt + "/showcase.taf");
        front.take_shown();
    }
    // Finds a room by its short description, searching from 1 up to the room count; an unknown
    // name records a failure and returns room 1 so the test can carry on.
    int room(const std::string& name) const {
        for (int r = 1; r <= engine.adv.room_count(); ++r)
            if (engine.adv.room(r).short_desc == name) return r;
        ADD_FAILURE() << "no room " << name;
        return 1;
    }
    // Returns the first object with the given name; an unknown name records a failure and returns
    // the first object, so at least one object must exist.
    Object& object(const std::string& name) {
        for (Object& o : engine.adv.objects)
            if (o.name == name) return o;
        ADD_FAILURE() << "no object " << name;
        return engine.adv.objects.front();
    }
    void go(const std::string& name) { engine.adv.player.room = static_cast<i16>(room(name)); }
    // Puts an object straight into the given location, held by default, and sets its parent to -1.
    void give(const std::string& name, i16 how = loc::kHeld) {
        object(name).location = how;
        object(name).parent = -1;
    }
    std::string play(const std::string& line) {
        engine.enter(line);
        return front.take_shown();
    }
};

// True when part occurs anywhere in text; an empty part always matches.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Unlocking fails without the key and succeeds with it held, scoring one point, and the door's
// north exit is gated by that very task, which must now be marked done.
TEST(KeepersNight, TheDoorOpensWithTheKeyOnly) {
    ShowcaseGame g;
    g.go("Lighthouse Door");
    EXPECT_EQ(g.play("unlock door"), "The door is locked, and you have nothing to open it with.\n");
    g.give("key");
    EXPECT_EQ(g.play("unlock the door with the key"),
              "The key turns stiffly in the lock, and the heavy door swings inward.\n");
    EXPECT_EQ(g.engine.adv.score, 1);
    // The exits into the tower are decided by the unlocking task.
    const Exit& north = g.engine.adv.room(g.room("Lighthouse Door")).exits[kNorth];
    ASSERT_GT(north.task, 0);
    EXPECT_EQ(north.dest, g.room("Lighthouse Stair"));
    // Exit task numbers count from 1, so the task sits at index task - 1.
    EXPECT_EQ(g.engine.adv.tasks[static_cast<size_t>(north.task - 1)].done, 1);
}

// Climbing down is still refused while the oilskins are only held, and succeeds once their
// location is worn, landing the player in the Sea Cave.
TEST(KeepersNight, TheCliffNeedsTheOilskinsWorn) {
    ShowcaseGame g;
    g.go("Cliff Top");
    EXPECT_TRUE(has(g.play("down"), "Spray is bursting over the rocks below."));
    g.give("oilskins");
    EXPECT_TRUE(has(g.play("climb down"), "Spray is bursting")) << "held is not worn";
    g.give("oilskins", loc::kWorn);
    const std::string reply = g.play("d");
    EXPECT_TRUE(has(reply, "Wrapped in the oilskins")) << reply;
    EXPECT_TRUE(has(reply, "Water drips from the roof of the cave")) << reply;
    EXPECT_EQ(g.engine.adv.player.room, g.room("Sea Cave"));
}

// Lighting fails with a dry lamp and filling fails without oil; pouring the can sets the first
// variable to 12 and hides the can, and lighting then wins with 3 of 5.
TEST(KeepersNight, TheLampNeedsOilThenWins) {
    ShowcaseGame g;
    g.go("Lamp Room");
    EXPECT_EQ(g.play("light lamp"), "The reservoir is dry. The lamp won't light without oil.\n");
    EXPECT_EQ(g.play("fill lamp"), "You have nothing to fill it with.\n");
    g.give("can of lamp oil");
    EXPECT_EQ(g.play("pour oil into lamp"), "You pour the oil into the reservoir until it is full.\n");
    EXPECT_EQ(g.engine.adv.variables.at(0).value, 12);
    EXPECT_EQ(g.object("can of lamp oil").location, loc::kHidden);
    const std::string won = g.play("light the lamp");
    EXPECT_TRUE(has(won, "The wick catches")) << won;
    EXPECT_TRUE(has(won, "You scored 3 out of the maximum 5!")) << won;
    EXPECT_EQ(g.engine.game.ended, 1);
}

}  // namespace
