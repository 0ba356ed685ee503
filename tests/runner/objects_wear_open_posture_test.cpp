// Transcripts of wearing and removing, opening and closing, and sitting,
// standing and lying.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/world/placement.h"

namespace vortan::testing {
namespace {

// A cloakroom with a hat on the floor, a coat and a scarf in the hands, a
// lamp, a closed box holding a key, a fixed chest that cannot be opened, a
// chair, a bed and a bench.
struct World {
    AdventureBuilder b;
    int room = b.room("Cloakroom", "Pegs line the walls.");
    // The hat starts on the cloakroom floor, so wearing it first needs a take; the coat, scarf and
    // lamp begin in the hands.
    int hat = b.object("a", "hat", 1);
    int coat = b.object("a", "coat", loc::kHeld);
    int scarf = b.object("a", "scarf", loc::kHeld);
    int lamp = b.object("a", "lamp", loc::kHeld);
    int box = b.object("a", "box", 1);
    // The key starts inside the closed box, and the open transcripts expect it to be listed as
    // soon as the box is opened.
    int key = b.object("a", "key", loc::kInside, box);
    int chest = b.fixture("a", "chest", {1});
    int chair = b.fixture("a", "chair", {1});
    int bed = b.fixture("a", "bed", {1});
    int bench = b.fixture("a", "bench", {1});
    World() {
        b.start_in(room);
        // Every object is marked seen; ThingsOutOfSight shows that an unseen object gets "Open
        // what?" instead of a reply that names it.
        for (int ob = 0; ob < static_cast<int>(b.adv.objects.size()); ++ob) b.object_at(ob).seen = 1;
        // Only these three are wearable, so the lamp is refused and left out of "wear all".
        for (int ob : {hat, coat, scarf}) b.object_at(ob).wearable = 1;
        // The alias lets "put on jacket" and "take off jacket" reach the coat, whose replies still
        // use its own name.
        b.object_at(coat).alias = "jacket";
        b.object_at(box).container = 1;
        // With this open state the box begins closed and can be opened; the chest is a container
        // without one, and it refuses both open and close.
        b.object_at(box).open_state = 5;
        b.object_at(box).capacity = 27;
        b.object_at(chest).container = 1;
        // The posture transcripts expect the chair to take sitting and standing on but not lying,
        // the bed to take lying only, and the bench all three.
        b.object_at(chair).sit_lie = 1;
        b.object_at(bed).sit_lie = 2;
        b.object_at(bench).sit_lie = 3;
        // The player starts on no object, which is the same value the posture test expects once
        // the player has got down again.
        b.adv.player.on_object = -1;
    }
};

// Opens the game, then recounts the carried totals so that they match the coat, scarf and lamp the
// builder placed in the hands before any command runs.
Game& started(Game& game) {
    game.open();
    recount_carried(game.engine.adv);
    return game;
}

TEST(WearRemove, OneThing) {
    World w;
    Game game(w.b.build());
    started(game);
    const Player& player = game.engine.adv.player;
    // These totals are taken before any command, so the checks below measure only what the
    // transcript changed.
    const int size = player.carried_size, weight = player.carried_weight;
    // The "put on X", "put X on" and "take off X" forms all reach the same verbs, and a bare verb
    // asks for an object.
    play_transcript(game, {
        {"wear hat", "You are not holding the hat.\n"},
        {"take hat", "You pick up the hat.\n"},
        {"wear hat", "You put on the hat.\n"},
        {"wear hat", "You are already wearing the hat.\n"},
        {"wear lamp", "You can't wear the lamp.\n"},
        {"put on jacket", "You put on the coat.\n"},
        {"put scarf on", "You put on the scarf.\n"},
        {"wear", "Wear what?\n"},
        {"remove hat", "You remove the hat.\n"},
        {"remove hat", "You are not wearing the hat!\n"},
        {"take off jacket", "You remove the coat.\n"},
        {"remove", "Remove what?\n"},
    });
    // Wearing and removing leave the carried totals as they were (plus the hat).
    EXPECT_EQ(player.carried_size, size + 9);
    EXPECT_EQ(player.carried_weight, weight + 9);
}

TEST(WearRemove, AllListsAndStrip) {
    World w;
    // With the hat in the hands all three wearables are held, so "wear all" names each of them.
    w.b.object_at(w.hat).location = loc::kHeld;
    Game game(w.b.build());
    started(game);
    // "remove hat and coat" names only the hat because the coat is already off, and the inventory
    // then lists worn and carried things separately.
    play_transcript(game, {
        {"wear all", "You put on the hat, the coat, and the scarf.\n"},
        {"wear all", "You don't have anything to wear.\n"},
        {"strip", "You remove the hat, the coat, and the scarf.\n"},
        {"remove all", "You are not wearing anything.\n"},
        {"wear hat and scarf", "You put on the hat and the scarf.\n"},
        {"remove hat and coat", "You remove the hat.\n"},
        {"i", "You are wearing a scarf, and you are carrying a hat, a coat and a lamp.\n"},
    });
}

TEST(WearRemove, FirstPerson) {
    World w;
    // Switches every reply to the first person, so "You" becomes "I" and "are" becomes "am".
    w.b.first_person();
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"wear hat", "I am not holding the hat.\n"},
        {"wear coat", "I put on the coat.\n"},
        {"wear coat", "I am already wearing the coat.\n"},
        {"remove scarf", "I am not wearing the scarf!\n"},
        {"remove all", "I remove the coat.\n"},
        {"remove all", "I am not wearing anything.\n"},
        {"wear coat and scarf", "I put on the coat and the scarf.\n"},
    });
}

TEST(OpenClose, OpeningShowsWhatIsInside) {
    World w;
    Game game(w.b.build());
    started(game);
    // Opening the box also reports what it contains, and repeating either verb gets an "already"
    // reply instead of a change of state.
    play_transcript(game, {
        {"open box", "You open the box.  A key is inside the box.\n"},
        {"open box", "The box is already open!\n"},
        {"close box", "You close the box.\n"},
        {"close box", "The box is already closed!\n"},
        {"open chest", "You can't open the chest!\n"},
        {"close chest", "You can't close the chest.\n"},
    });
}

TEST(OpenClose, ThingsOutOfSight) {
    World w;
    // A second room holds a seen door and an unseen trunk, and neither can be reached from the
    // cloakroom.
    int other = w.b.room("Hall", "A hall.");
    int door = w.b.object("a", "door", other);
    w.b.object_at(door).open_state = 5;
    // Being seen changes the reply: the door is reported as out of sight, while the unseen trunk
    // is not recognised and the verb asks what to act on.
    w.b.object_at(door).seen = 1;
    int trunk = w.b.object("a", "trunk", other);
    w.b.object_at(trunk).open_state = 5;
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"open door", "You can't see the door.\n"},
        {"close door", "You can't see a door.\n"},
        {"open trunk", "Open what?\n"},
        {"close trunk", "Close what?\n"},
    });
}

TEST(OpenClose, FirstPerson) {
    World w;
    w.b.first_person();
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"open box", "I open the box.  A key is inside the box.\n"},
        {"close box", "I close the box.\n"},
        {"open chest", "I can't open the chest!\n"},
    });
}

TEST(Posture, FloorAndFurniture) {
    World w;
    Game game(w.b.build());
    started(game);
    const Player& player = game.engine.adv.player;
    // Sitting from lying reads as sitting up. After lying on the bed, which does not take sitting,
    // the player sits up on the ground, while the bench keeps the player on it. Standing on the
    // chair and then sitting becomes sitting on the chair.
    play_transcript(game, {
        {"sit", "You sit down on the ground.\n"},
        {"sit", "You are already sitting down.\n"},
        {"sit on floor", "You are already sitting on the floor!\n"},
        {"sit on ground", "You are already sitting on the ground!\n"},
        {"stand", "You stand up.\n"},
        {"stand", "You are already standing!\n"},
        {"sit on chair", "You sit down on the chair.\n"},
        {"stand up", "You stand up from the chair.\n"},
        {"lie", "You lie down on the ground.\n"},
        {"lie down", "You are already lying down.\n"},
        {"sit", "You sit up on the ground.\n"},
        {"lie on bed", "You lie down on the bed.\n"},
        {"sit", "You sit up on the ground.\n"},
        {"lie on bench", "You lie down on the bench.\n"},
        {"sit", "You sit up on the bench.\n"},
        {"stand", "You stand up from the bench.\n"},
        {"stand on chair", "You stand on the chair.\n"},
        {"sit", "You sit down on the chair.\n"},
        {"sit on floor", "You sit down on the ground.\n"},
        {"get up", "You stand up.\n"},
        {"get off", "You are not standing on anything!\n"},
        {"get on bench", "You stand on the bench.\n"},
        {"get off chair", "You are not standing on the chair!\n"},
        {"get off bench", "You get off the bench.\n"},
        {"stand on bench", "You stand on the bench.\n"},
        {"get down", "You get off the bench.\n"},
    });
    // After "get down" the player is standing and on nothing again, which the engine records as
    // posture 0 with on_object -1.
    EXPECT_EQ(player.posture, 0);
    EXPECT_EQ(player.on_object, -1);
}

TEST(Posture, FurnitureThatDoesNotAllowItLeavesTheReplyToTheOtherVerbs) {
    World w;
    Game game(w.b.build());
    started(game);
    play_transcript(game, {
        {"lie on chair", "You can't lie on the chair.\n"},
        {"sit on bed", "You can't sit on the bed.\n"},
    });
    // Both refusals leave the player in the standing posture they began in.
    EXPECT_EQ(game.engine.adv.player.posture, 0);
}

TEST(Posture, FirstPersonSaysAm) {
    World w;
    w.b.first_person();
    Game game(w.b.build());
    started(game);
    // The first-person replies use "am" in both the "already" and the "not standing" messages.
    play_transcript(game, {
        {"sit", "I sit down on the ground.\n"},
        {"sit on floor", "I am already sitting on the floor!\n"},
        {"sit", "I am already sitting down.\n"},
        {"stand", "I stand up.\n"},
        {"stand", "I am already standing!\n"},
        {"lie", "I lie down on the ground.\n"},
        {"lie", "I am already lying down.\n"},
        {"get off", "I am not standing on anything!\n"},
    });
}

}  // namespace
}  // namespace vortan::testing
