// The Runner's reading of the sample file: every load-time conversion.
#include <gtest/gtest.h>

#include "model/taf_reader.h"
#include "sample_adventure.h"
#include "taf_test_util.h"

namespace vortan::testing {
namespace {

// The random source always returns r (0.5 by default). EXPECT rather than ASSERT lets the
// adventure be returned for the caller's checks even when the load fails.
Adventure load_play(const Adventure& stored, double r = 0.5) {
    Adventure adv;
    const PlayLoad load =
        load_for_play_from_bytes("sample.taf", file_bytes(stored), adv, [r] { return r; });
    EXPECT_TRUE(load.ok()) << (load.notice ? load.notice->text : "");
    EXPECT_EQ(load.pane_text, "done.\n");
    EXPECT_FALSE(load.notice.has_value());
    return adv;
}

// Object indexes of the sample (see sample_adventure.h).
enum { kBox, kCoin, kTable, kCloak, kChair, kLamp, kRing, kPlate };

TEST(PlayForm, ObjectsTakeTheirPlayLocationSizesAndWeights) {
    const Adventure adv = load_play(make_sample_adventure());
    struct Case {
        int index;
        i16 location, parent, size, weight, capacity;
        u8 seen;
    };
    const Case cases[] = {
        // box: size/weight 22 gives 9 and 9, plus the coin's weight 1; capacity 32 is 3 x 9
        {kBox, 1, -1, 9, 10, 27, 0},
        // coin: 40 gives size 81, weight 1; inside the first container, the box
        {kCoin, loc::kInside, kBox, 81, 1, 0, 0},
        // static objects are hidden in play form, present by their room list
        {kTable, loc::kHidden, -1, 0, 0, 0, 0},
        {kCloak, loc::kWorn, -1, 3, 3, 0, 1},
        {kChair, loc::kHidden, -1, 0, 0, 0, 0},
        {kLamp, loc::kHeld, -1, 3, 9, 0, 1},
        {kRing, loc::kCharHeld, 0, 1, 1, 0, 0},
        // plate: on the first surface, the static table; the table's weight stays
        {kPlate, loc::kOn, kTable, 3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const Object& o = adv.objects[static_cast<size_t>(c.index)];
        SCOPED_TRACE(o.name);
        EXPECT_EQ(o.location, c.location);
        EXPECT_EQ(o.parent, c.parent);
        // Size and weight are checked only for movable objects. Location, parent, capacity and
        // seen are checked for static ones too.
        if (o.is_static == 0) {
            EXPECT_EQ(o.size, c.size);
            EXPECT_EQ(o.weight, c.weight);
        }
        EXPECT_EQ(o.capacity, c.capacity);
        EXPECT_EQ(o.seen, c.seen);
    }
}

// After loading, static objects keep entry 0, the person, in their five-entry presence lists. The
// second half stores different lists and gets them back as stored, so they are not rebuilt.
TEST(PlayForm, StaticPresenceListsKeepThePersonEntry) {
    const Adventure adv = load_play(make_sample_adventure());
    EXPECT_EQ(adv.objects[kTable].present_in, (std::vector<u8>{0, 1, 0, 1, 0}));
    EXPECT_EQ(adv.objects[kChair].present_in, (std::vector<u8>{1, 1, 1, 1, 1}));

    Adventure stored = make_sample_adventure();
    stored.objects[kTable].present_in = {1, 0, 0, 1, 0};  // on the person and in one room
    stored.objects[kChair].present_in = {0, 1, 1, 1, 1};  // every room, not the person
    const Adventure again = load_play(stored);
    EXPECT_EQ(again.objects[kTable].present_in, (std::vector<u8>{1, 0, 0, 1, 0}));
    EXPECT_EQ(again.objects[kChair].present_in, (std::vector<u8>{0, 1, 1, 1, 1}));
}

// The stored start room, limits, posture and objects are converted on load. The carried totals are
// summed from the worn cloak and the held lamp.
TEST(PlayForm, PlayerCarriesWhatItHoldsAndWearsAndStartsWhereTheAuthorSaid) {
    const Adventure adv = load_play(make_sample_adventure());
    const Player& p = adv.player;
    EXPECT_EQ(p.max_size, 90);    // 102: ten objects of size 9
    EXPECT_EQ(p.max_weight, 405); // 153: fifteen of weight 27
    EXPECT_EQ(p.carried_size, 3 + 3);   // cloak and lamp
    EXPECT_EQ(p.carried_weight, 3 + 9);
    EXPECT_EQ(p.on_object, kChair);  // lying: the first object one can lie on
    EXPECT_EQ(p.room, 2);            // stored start room 1
    EXPECT_EQ(p.weapon, -1);
    EXPECT_EQ(p.max_stamina, 50);
    EXPECT_EQ(p.max_attack, 7);
    EXPECT_EQ(p.max_defense, 3);
}

// Holding the box adds its play weight of 10, which already includes the coin's 1, so the carried
// weight is 3 + 9 + 10 = 22. Carried size gains only the box's own 9.
TEST(PlayForm, ContainerContentsCountInTheCarriedWeight) {
    Adventure stored = make_sample_adventure();
    stored.objects[kBox].location = 1;  // the box, with the coin inside, is held
    stored.objects[kBox].parent = 0;
    const Adventure adv = load_play(stored);
    EXPECT_EQ(adv.objects[kBox].weight, 10);
    EXPECT_EQ(adv.player.carried_weight, 3 + 9 + 10);
    EXPECT_EQ(adv.player.carried_size, 3 + 3 + 9);
    EXPECT_EQ(adv.objects[kBox].seen, 1);
}

// The stored value is a 1-based position in the posture's list, and 0 gives -1. Postures 0 and 1
// use the sit/stand list, so stored 2 gives the chair for both. Posture 2 uses the lie list, whose
// first entry is the chair.
TEST(PlayForm, OnObjectFollowsThePosture) {
    struct Case {
        i32 posture;
        i16 stored, play;
    };
    // Sit/stand list: table (2), chair (4); lie list: chair (4).
    const Case cases[] = {{0, 0, -1}, {1, 1, kTable}, {1, 2, kChair}, {0, 2, kChair}, {2, 1, kChair}};
    for (const Case& c : cases) {
        Adventure stored = make_sample_adventure();
        stored.player.posture = c.posture;
        stored.player.on_object = c.stored;
        EXPECT_EQ(load_play(stored).player.on_object, c.play) << c.posture << " " << c.stored;
    }
}

// A stored parent of 2 becomes character index 1. An object worn by a character is not seen and no
// longer counts in the player's carried size.
TEST(PlayForm, ObjectNamesArticlesAndWornOrHeldByCharacters) {
    Adventure stored = make_sample_adventure();
    stored.objects[kCloak].parent = 2;  // worn by character 1: Ann
    const Adventure adv = load_play(stored);
    EXPECT_EQ(adv.objects[kBox].prefix, "the wooden");
    EXPECT_EQ(adv.objects[kCoin].prefix, "a");
    EXPECT_EQ(adv.objects[kCoin].name, "gold coin");
    EXPECT_EQ(adv.objects[kCloak].location, loc::kCharWorn);
    EXPECT_EQ(adv.objects[kCloak].parent, 1);
    EXPECT_EQ(adv.objects[kCloak].seen, 0);
    EXPECT_EQ(adv.player.carried_size, 3);  // the lamp only
}

// With parent -1, both the coin inside and the plate on top are hidden. The box then weighs only
// its own 9, since the coin's 1 is no longer added.
TEST(PlayForm, ContentsOfANothingContainerAreHidden) {
    Adventure stored = make_sample_adventure();
    stored.objects[kCoin].parent = -1;
    stored.objects[kPlate].parent = -1;
    const Adventure adv = load_play(stored);
    EXPECT_EQ(adv.objects[kCoin].location, loc::kHidden);
    EXPECT_EQ(adv.objects[kPlate].location, loc::kHidden);
    EXPECT_EQ(adv.objects[kBox].weight, 9);
}

// Commands are lower-cased, accented capitals included. An empty repeat message is filled in the
// adventure's perspective ("You", or "I" when perspective is 0), while task 0's own "Again?" is
// kept.
TEST(PlayForm, TasksLowerCaseCommandsAndFillTheRepeatMessage) {
    const Adventure adv = load_play(make_sample_adventure());
    EXPECT_EQ(adv.tasks[0].commands[24], "push button 24");
    EXPECT_EQ(adv.tasks[1].reverse_commands[0], "pull button");
    EXPECT_EQ(adv.tasks[0].repeat_msg, "Again?");
    EXPECT_EQ(adv.tasks[1].repeat_msg, "You have already done that.");

    Adventure first_person = make_sample_adventure();
    first_person.perspective = 0;
    first_person.tasks[0].commands[0] = "\u00c9TEINDRE la LAMPE";
    const Adventure me = load_play(first_person);
    EXPECT_EQ(me.tasks[1].repeat_msg, "I have already done that.");
    EXPECT_EQ(me.pronouns, (std::array<std::string, 6>{"I", "my", "me", "My", "am", "I"}));
    EXPECT_EQ(me.tasks[0].commands[0], "\u00e9teindre la lampe");
}

TEST(PlayForm, EventsStartTheirCountersFromTheRandomNumber) {
    struct Case {
        double r;
        i16 counter1, counter2;
    };
    // type 1: 4 + Int(r * 6) + 1; type 2: 3 + Int(r * 5); type 3 waits.
    const Case cases[] = {{0.0, 5, 3}, {0.5, 8, 5}, {0.999, 10, 7}};
    for (const Case& c : cases) {
        const Adventure adv = load_play(make_sample_adventure(), c.r);
        EXPECT_EQ(adv.events[0].counter, c.counter1) << c.r;
        EXPECT_EQ(adv.events[0].state, 1);
        EXPECT_EQ(adv.events[1].counter, c.counter2) << c.r;
        EXPECT_EQ(adv.events[1].state, 0);
        EXPECT_EQ(adv.events[2].counter, 0);
        EXPECT_EQ(adv.events[2].state, 2);
    }
}

// A here text held in the file as "#" comes back at play as "Ann is here.", while Bob's own text
// is kept as written.
TEST(PlayForm, CharactersGetTheirHereTextAndBattleValues) {
    Adventure stored = make_sample_adventure();
    stored.characters[1].here_text = "Ann is here.";  // stored as "#"
    const Adventure adv = load_play(stored);
    EXPECT_EQ(adv.characters[0].here_text, "Bob sits here.");
    EXPECT_EQ(adv.characters[1].here_text, "Ann is here.");
    EXPECT_EQ(adv.characters[0].max_stamina, 30);
    EXPECT_EQ(adv.characters[0].max_attack, 5);
    EXPECT_EQ(adv.characters[0].max_defense, 4);
    EXPECT_EQ(adv.characters[0].next_hit, 3);  // speed 3
    EXPECT_EQ(adv.characters[1].next_hit, 1);  // speed 1
}

// Sorting counts characters, not bytes. "ab" and "cd" have equal lengths and are expected in that
// order.
TEST(PlayForm, LanguageResourcesAreOrderedByDecreasingLengthStably) {
    const Adventure adv = load_play(make_sample_adventure());
    std::vector<std::string> finds;
    for (const auto& l : adv.language_resources) finds.push_back(l.find);
    // Lengths in characters: "été" is three, though six bytes in UTF-8.
    EXPECT_EQ(finds, (std::vector<std::string>{"abcd", "\u00e9t\u00e9", "ab", "cd"}));
}

// An empty save date becomes "Unknown", and the version text becomes "3.90". The font is read from
// the adventure, and the sample built with its font option off yields none.
TEST(PlayForm, HeaderConversions) {
    Adventure stored = make_sample_adventure();
    stored.save_date = "";
    const Adventure adv = load_play(stored);
    EXPECT_EQ(adv.save_date, "Unknown");
    EXPECT_EQ(adv.pronouns[0], "You");
    EXPECT_EQ(adv.version, "3.90");
    const auto font = adventure_font(adv);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->name, "DejaVu Serif");
    EXPECT_EQ(font->size, 14);

    SampleOptions no_font;
    no_font.font = false;
    EXPECT_FALSE(adventure_font(load_play(make_sample_adventure(no_font))).has_value());
}

// With four-point compass off, every exit from kCompassPoints up to kDirections is reset to a
// default Exit in each room. Room index 3's north exit keeps its room-group destination 6.
TEST(PlayForm, WithoutEightPointTheDiagonalExitsAreEmpty) {
    SampleOptions four;
    four.eight_point = false;
    const Adventure adv = load_play(make_sample_adventure(four));
    for (const Room& r : adv.rooms)
        for (int d = kCompassPoints; d < kDirections; ++d) EXPECT_EQ(r.exits[static_cast<size_t>(d)], Exit{});
    EXPECT_EQ(adv.rooms[3].exits[kNorth].dest, 6);  // a room group exit stays as stored
}

// One stored value per room yields both fields: for room index r, cond_type is r + 1 and
// hide_objects alternates 1, 0, 1, 0.
TEST(PlayForm, DarknessLineSplitsIntoConditionAndFlag) {
    const Adventure adv = load_play(make_sample_adventure());
    for (int r = 0; r < kSampleRooms; ++r) {
        EXPECT_EQ(adv.rooms[static_cast<size_t>(r)].cond_type, r + 1);
        EXPECT_EQ(adv.rooms[static_cast<size_t>(r)].hide_objects, (r + 1) % 2);
    }
}

}  // namespace
}  // namespace vortan::testing
