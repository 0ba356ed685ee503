// The object editor's rules: the lists its drop-downs offer, the value each
// choice stores, its defaults, the ticks that change other controls, and
// validation.
#include <gtest/gtest.h>

#include "generator/object_form.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

TEST(ObjectFormLists, FollowThePositionAndTheAdventure) {
    const Adventure adv = rich_adventure();  // 5 rooms, 3 characters
    // Without the wearable tick the list is the four fixed lines followed by one line per room, so
    // the five rooms take indices 4 to 8.
    EXPECT_EQ(object_position_lines(adv, false),
              (ChoiceLines{"Hidden", "Held by someone", "Inside an object", "On an object", "Hall", "Kitchen",
                           "Cellar", "Garden", "Attic"}));
    // Ticking wearable appends "Worn by someone" after the last room, at 5 rooms + 4 = index 9,
    // and worn_position reports that same index.
    const ChoiceLines wearable = object_position_lines(adv, true);
    ASSERT_EQ(wearable.size(), 10u);
    EXPECT_EQ(wearable[9], "Worn by someone");
    EXPECT_EQ(worn_position(adv), 9);

    // Each row pairs a position with the parent list it selects. Held and worn offer "Player"
    // before the three characters, inside and on offer objects of the adventure, and hidden or a
    // room offers no list under the plain "Parent:" caption.
    const struct {
        int position;
        ParentKind kind;
        const char* caption;
        ChoiceLines lines;
    } parents[] = {
        {kPositionHidden, ParentKind::kNone, "Parent:", {}},
        {kPositionHeld, ParentKind::kHolder, "Held by who:", {"Player", "Alice", "Bob", "Carol"}},
        {kPositionInside, ParentKind::kContainer, "Inside &object:",
         {"a red box", "a green box", "a bench", "a blue box"}},
        {kPositionOn, ParentKind::kSurface, "On &object:", {"a red box", "a green box", "a bench", "a blue box"}},
        {kPositionFirstRoom + 1, ParentKind::kNone, "Parent:", {}},
        {9, ParentKind::kWearer, "Worn by who:", {"Player", "Alice", "Bob", "Carol"}},
    };
    // SCOPED_TRACE tags any failure with the row's position.
    for (const auto& p : parents) {
        SCOPED_TRACE(p.position);
        EXPECT_EQ(parent_kind(adv, p.position), p.kind);
        EXPECT_EQ(parent_caption(p.kind), p.caption);
        EXPECT_EQ(object_parent_lines(adv, p.kind), p.lines);
    }
    EXPECT_EQ(capacity_size_lines(), (ChoiceLines{"Tiny", "Small", "Normal", "Large", "Huge"}));
    // The trailing blanks in "Small " and "Very Heavy " are part of the expected text, so these
    // lines are compared exactly.
    EXPECT_EQ(object_size_lines(), (ChoiceLines{"Tiny", "Small ", "Normal Size", "Large", "Huge"}));
    EXPECT_EQ(object_weight_lines(), (ChoiceLines{"Very light", "Light", "Normal Weight", "Heavy", "Very Heavy "}));
    EXPECT_EQ(hit_method_lines(), (ChoiceLines{"Chop", "Cut", "Hit", "Shoot", "Stab", "Throw"}));
    EXPECT_EQ(open_state_lines(), (ChoiceLines{"Closed", "Open"}));
    // Only the first line is pinned: the alternative-task list opens with "- not selected -".
    EXPECT_EQ(object_alt_task_lines(adv).front(), "- not selected -");
}

// One row of the table below: choose edits a fresh form, check inspects the Object built from it,
// and what labels any failure.
struct EncodingCase {
    const char* what;
    void (*choose)(ObjectForm&);
    bool (*check)(const Object&);
};

TEST(ObjectFormEncodings, EveryChoiceStoresItsValue) {
    const Adventure adv = rich_adventure();
    // Worked values: capacity is digit × 10 + size index, so 3 and 3 give 33. The stored
    // size-weight is size × 10 + weight, so 1 and 3 give 13. An openable object stores 5 when
    // closed and 6 when open. sit_lie adds 1 for sit/stand and 2 for lie, so both give 3.
    const EncodingCase cases[] = {
        {"a container for 3 large objects stores 33",
         [](ObjectForm& f) {
             f.container = true;
             f.capacity_digit = 3;
             f.capacity_size = 3;
         },
         [](const Object& o) { return o.container == 1 && o.capacity == 33; }},
        {"digit 5 and Normal store 52",
         [](ObjectForm& f) {
             f.container = true;
             f.capacity_digit = 5;
             f.capacity_size = 2;
         },
         [](const Object& o) { return o.capacity == 52; }},
        {"the second size and the fourth weight store 13",
         [](ObjectForm& f) {
             // The form starts static, so the cases about size, weight, position or battle values
             // first clear is_static.
             f.is_static = false;
             f.size = 1;
             f.weight = 3;
         },
         [](const Object& o) { return o.size == 1 && o.weight == 3 && stored_size_weight(o) == 13; }},
        {"Huge and Very Heavy store 44",
         [](ObjectForm& f) {
             f.is_static = false;
             f.size = 4;
             f.weight = 4;
         },
         [](const Object& o) { return stored_size_weight(o) == 44; }},
        {"in the third room: code 6",
         [](ObjectForm& f) {
             f.is_static = false;
             // The third room follows the four fixed lines at index 6, and that index is the
             // stored location, with no parent (-1).
             f.position = kPositionFirstRoom + 2;
         },
         [](const Object& o) { return o.location == 6 && o.parent == -1; }},
        {"held by Bob: code 1, parent 2",
         [](ObjectForm& f) {
             f.is_static = false;
             // Held stores location code 1, and the parent is an index in the holder list, where 2
             // is Bob after "Player" and Alice.
             f.position = kPositionHeld;
             f.parent = 2;
         },
         [](const Object& o) { return o.location == 1 && o.parent == 2; }},
        {"worn by the player: room count + 4, parent 0",
         [](ObjectForm& f) {
             f.is_static = false;
             f.wearable = true;
             // Index 9 is the worn line of this five-room adventure, and parent 0 is the "Player"
             // line of the wearer list.
             f.position = 9;
             f.parent = 0;
         },
         [](const Object& o) { return o.location == 9 && o.parent == 0 && o.wearable == 1; }},
        {"inside the third container: code 2, parent 2",
         [](ObjectForm& f) {
             f.is_static = false;
             f.position = kPositionInside;
             // Inside stores code 2 and on stores code 3, each with an index in the object list as
             // parent.
             f.parent = 2;
         },
         [](const Object& o) { return o.location == 2 && o.parent == 2; }},
        {"on the first surface: code 3, parent 0",
         [](ObjectForm& f) {
             f.is_static = false;
             f.position = kPositionOn;
             f.parent = 0;
         },
         [](const Object& o) { return o.location == 3 && o.parent == 0; }},
        {"static in the person and room 2",
         [](ObjectForm& f) { f.present_in = {1, 0, 1, 0, 0, 0}; },
         [](const Object& o) {
             // A static object stores location 0 and parent -1, and keeps present_in as the form
             // gave it.
             return o.is_static == 1 && o.location == 0 && o.parent == -1 &&
                    o.present_in == std::vector<u8>{1, 0, 1, 0, 0, 0};
         }},
        {"openable and closed: 5", [](ObjectForm& f) { f.openable = true; },
         [](const Object& o) { return o.open_state == 5; }},
        {"openable and open: 6",
         [](ObjectForm& f) {
             f.openable = true;
             f.open = 1;
         },
         [](const Object& o) { return o.open_state == 6; }},
        {"not openable: 0 whatever the state", [](ObjectForm& f) { f.open = 1; },
         [](const Object& o) { return o.open_state == 0; }},
        {"sit/stand on: 1", [](ObjectForm& f) { f.sit_stand = true; }, [](const Object& o) { return o.sit_lie == 1; }},
        {"lie on: 2", [](ObjectForm& f) { f.lie_on = true; }, [](const Object& o) { return o.sit_lie == 2; }},
        {"both: 3",
         [](ObjectForm& f) {
             f.sit_stand = true;
             f.lie_on = true;
         },
         [](const Object& o) { return o.sit_lie == 3; }},
        {"armour with protection 4",
         [](ObjectForm& f) {
             f.is_static = false;
             f.wearable = true;
             f.armour = true;
             f.armour_value = 4;
         },
         [](const Object& o) { return o.armour_value == 4; }},
        {"armour unticked: -1",
         [](ObjectForm& f) {
             f.is_static = false;
             f.wearable = true;
             f.armour_value = 4;
         },
         [](const Object& o) { return o.armour_value == -1; }},
        {"a weapon that stabs for 7",
         [](ObjectForm& f) {
             f.is_static = false;
             f.weapon = true;
             f.hit_value = 7;
             f.hit_method = 4;
         },
         [](const Object& o) { return o.weapon == 1 && o.hit_value == 7 && o.hit_method == 4; }},
        {"a static object is never edible, a weapon or wearable",
         [](ObjectForm& f) {
             // These ticks are set on the default static form, and the stored object drops all
             // three.
             f.edible = true;
             f.weapon = true;
             f.wearable = true;
         },
         [](const Object& o) { return o.edible == 0 && o.weapon == 0 && o.wearable == 0; }},
        {"readable with its text",
         [](ObjectForm& f) {
             f.readable = true;
             // CR LF pairs are removed rather than replaced, so "EAT\r\nME" is stored as "EATME".
             f.read_text = "EAT\r\nME";
         },
         [](const Object& o) { return o.readable == 1 && o.read_text == "EATME"; }},
        {"the text of an unreadable object is not kept", [](ObjectForm& f) { f.read_text = "Words"; },
         [](const Object& o) { return o.readable == 0 && o.read_text.empty(); }},
        {"the prefix loses its trailing blanks", [](ObjectForm& f) { f.prefix = "some  "; },
         [](const Object& o) { return o.prefix == "some"; }},
        {"the alternative description and its task",
         [](ObjectForm& f) {
             f.alt_task = 4;
             f.alt_task_state = 1;
             f.alt_desc = "Shiny.";
         },
         [](const Object& o) { return o.alt_task == 4 && o.alt_task_state == 1 && o.alt_desc == "Shiny."; }},
        {"media pairs", [](ObjectForm& f) { f.sounds[1] = "##"; },
         [](const Object& o) { return o.sounds[0].empty() && o.sounds[1] == "##"; }},
    };
    // Each case starts from the adventure's default form and gets a name, because
    // object_form_problem rejects a nameless form. Every case must pass validation before it is
    // stored.
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectForm form = new_object_form(adv);
        form.name = "thing";
        c.choose(form);
        EXPECT_FALSE(object_form_problem(form));
        EXPECT_TRUE(c.check(object_from_form(adv, form)));
    }
}

// The defaults are static, hidden, present nowhere, with every tick cleared and "Normal" chosen
// for capacity, size and weight.
TEST(ObjectFormDefaults, AddingMakesAPlainStaticObject) {
    const Adventure adv = rich_adventure();
    const ObjectForm form = new_object_form(adv);
    EXPECT_TRUE(form.is_static);
    EXPECT_EQ(form.position, kPositionHidden);
    EXPECT_EQ(form.present_in, std::vector<u8>(6, 0));
    EXPECT_EQ(form.capacity_digit, 0);
    // Defaults are checked through the caption they select, not by raw index.
    EXPECT_EQ(capacity_size_lines()[static_cast<size_t>(form.capacity_size)], "Normal");
    EXPECT_EQ(object_size_lines()[static_cast<size_t>(form.size)], "Normal Size");
    EXPECT_EQ(object_weight_lines()[static_cast<size_t>(form.weight)], "Normal Weight");
    for (bool tick : {form.wearable, form.armour, form.container, form.surface, form.openable, form.sit_stand,
                      form.lie_on, form.edible, form.readable, form.weapon})
        EXPECT_FALSE(tick);
    ObjectForm named = form;
    named.prefix = "a";
    named.name = "rock";
    const Object rock = object_from_form(adv, named);
    EXPECT_EQ(rock.is_static, 1);
    EXPECT_EQ(rock.capacity, 2);  // digit 0, "Normal"
    EXPECT_EQ(rock.armour_value, -1);
    EXPECT_EQ(rock.open_state, 0);
    // Made dynamic, it is of normal size and weight.
    named.is_static = false;
    // Once the object is dynamic, size 2 and weight 2 give 2 × 10 + 2 = 22.
    EXPECT_EQ(stored_size_weight(object_from_form(adv, named)), 22);
}

// Wearable is ticked before the position is chosen, because the worn line exists only then.
TEST(ObjectFormRules, TicksChangeTheControlsThatDependOnThem) {
    const Adventure adv = rich_adventure();
    ObjectForm form = new_object_form(adv);
    form.is_static = false;
    form.wearable = true;
    form.armour = true;
    form.armour_value = 3;
    // Choosing a position also selects the first line of the new parent list, here "Player" at 0.
    choose_position(adv, form, worn_position(adv));
    EXPECT_EQ(form.parent, 0);  // "Player"
    // Unticking wearable: "Worn by someone" becomes "Hidden", the armour goes.
    clear_wearable(adv, form);
    EXPECT_EQ(form.position, kPositionHidden);
    EXPECT_FALSE(form.armour);
    // With armour cleared, the stored armour value falls back to -1.
    EXPECT_EQ(object_from_form(adv, form).armour_value, -1);
    // Another position is kept.
    form.wearable = true;
    // A room position does not depend on wearable, so choose_static clears wearable and leaves
    // this position in place.
    choose_position(adv, form, kPositionFirstRoom);
    choose_static(adv, form);
    EXPECT_TRUE(form.is_static);
    EXPECT_FALSE(form.wearable);
    EXPECT_EQ(form.position, kPositionFirstRoom);

    // A position whose list is empty has no parent.
    Adventure bare = adv;
    bare.objects.clear();
    choose_position(bare, form, kPositionInside);
    EXPECT_EQ(form.parent, -1);

    // Digit keys map to their value, and any other key gives 0.
    EXPECT_EQ(capacity_digit_for_key('7'), 7);
    EXPECT_EQ(capacity_digit_for_key('0'), 0);
    EXPECT_EQ(capacity_digit_for_key('x'), 0);
}

// While battles are off, the form cannot change hit or armour values, so object_from_form takes
// them from the object passed as the third argument.
TEST(ObjectFormRules, BattleValuesStayAsTheyWereWhileBattlesAreOff) {
    Adventure adv = rich_adventure();
    adv.battles_enabled = 0;
    EXPECT_FALSE(battle_controls_shown(adv));
    Object sword = adv.objects[kCoin];
    sword.weapon = 1;
    sword.hit_value = 9;
    sword.hit_method = 5;
    sword.armour_value = 2;
    ObjectForm form = object_form_of(adv, sword);
    form.hit_value = 1;  // hidden controls cannot change them
    // Even unticking armour leaves the stored value at 2.
    form.armour = false;
    const Object stored = object_from_form(adv, form, sword);
    EXPECT_EQ(stored.hit_value, 9);
    EXPECT_EQ(stored.hit_method, 5);
    EXPECT_EQ(stored.armour_value, 2);
    adv.battles_enabled = 1;
    EXPECT_TRUE(battle_controls_shown(adv));
}

TEST(ObjectFormValidation, ANameIsRequired) {
    const Adventure adv = rich_adventure();
    ObjectForm form = new_object_form(adv);
    form.prefix = "a";
    const auto problem = object_form_problem(form);
    ASSERT_TRUE(problem);
    // The whole notice is compared: warning icon, empty string and message text.
    EXPECT_EQ(*problem, (Notice{Icon::kWarning, "", "You must give the object a name!"}));
}

// object_form_of followed by object_from_form, with the original as third argument, must give back
// an equal object. kCoin and kHat first get the less common fields (alternative task, sounds,
// armour, read text) so these are covered too.
TEST(ObjectFormRecords, EveryObjectOfTheRichAdventureComesBackUnchanged) {
    Adventure adv = rich_adventure();
    adv.objects[kCoin].alt_task = 2;
    adv.objects[kCoin].alt_desc = "Tarnished.";
    adv.objects[kCoin].sounds = {"clink.wav", "##"};
    adv.objects[kHat].armour_value = 3;
    adv.objects[kHat].readable = 1;
    adv.objects[kHat].read_text = "Made in Luton.";
    // An object lying in a room has no parent: the editor stores none.
    for (Object& ob : adv.objects)
        if (ob.is_static == 0 && ob.location >= kPositionFirstRoom && ob.location < worn_position(adv)) ob.parent = -1;
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        const Object& ob = adv.objects[i];
        SCOPED_TRACE(ob.name);
        // Equality covers every field of Object, so any field the round trip loses fails here
        // under the object's name.
        EXPECT_EQ(object_from_form(adv, object_form_of(adv, ob), ob), ob);
    }
}

// References that name nothing open as the first line of their list. A location past the rooms
// opens as Hidden and is stored back as location 0.
TEST(ObjectFormRecords, ReferencesToMissingRecordsShowAsTheFirstLine) {
    Adventure adv = rich_adventure();
    Object coin = adv.objects[kCoin];
    coin.location = kPositionHeld;
    coin.parent = 12;  // no such character
    coin.alt_task = 40;
    ObjectForm form = object_form_of(adv, coin);
    // Character 12 is not in the four-line holder list, so the parent falls back to index 0.
    EXPECT_EQ(form.parent, 0);
    // Task 40 does not exist, so the choice falls back to the "- not selected -" line at 0.
    EXPECT_EQ(form.alt_task, 0);
    coin.location = 300;  // past the rooms
    form = object_form_of(adv, coin);
    EXPECT_EQ(form.position, kPositionHidden);
    EXPECT_EQ(object_from_form(adv, form, coin).location, 0);
}

}  // namespace
}  // namespace vortan::test
