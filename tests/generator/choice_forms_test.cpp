// The restriction and action dialogs' rules: the lists each panel offers,
// in order, as built from the adventure; how a choice rebuilds the lists
// after it; the exact values stored; the lines that describe them.
#include <gtest/gtest.h>

#include "generator/action_form.h"
#include "generator/restriction_form.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

using RL = RestrictionList;
using AL = ActionList;
using Strings = std::vector<std::string>;

// Chooses the line `text` in a list, as the author picks it.
template <class Form, class List>
void pick(Form& form, List list, const std::string& text) {
    // Reads the panel's lines as they stand now, so any rebuild caused by earlier choices is
    // already in effect when the text is looked up.
    const Strings lines = form.lines(list);
    const auto found = std::find(lines.begin(), lines.end(), text);
    // ASSERT_NE returns only from this helper, so a missing line records a failure and skips the
    // choose call while the calling test goes on, and its later checks report what the form holds
    // without that choice.
    ASSERT_NE(found, lines.end()) << "no line \"" << text << "\"";
    // The iterator distance is the zero-based position of the line, the same index chosen()
    // reports and, in the rows below, the number the form stores.
    form.choose(list, static_cast<int>(found - lines.begin()));
}

// Copies the shared sample and turns battles on, which makes the action kind list end with "Battle
// options".
Adventure adventure_with_battles() {
    Adventure adv = rich_adventure();
    adv.battles_enabled = 1;
    return adv;
}

TEST(RestrictionLists, BuiltFromTheAdventureInOrder) {
    const Adventure adv = rich_adventure();
    RestrictionForm form(adv);
    // The five kinds come in the order of the stored kind numbers 0 to 4, as the value rows below
    // show.
    EXPECT_EQ(form.lines(RL::kKind),
              (Strings{"Object location", "State of object", "Task state", "Player & Characters", "Variables"}));
    // Only the dynamic objects, after the three general choices.
    EXPECT_EQ(form.lines(RL::kLocationObject), (Strings{"NO object", "ANY object", "Referenced object", "a red box",
                                                         "a coin", "a green box", "a blue box", "a hat"}));
    // "must NOT be" is never stored by itself: it adds 6 to the relation, so "in object" at
    // position 4 is stored as 10 in the first value row below.
    EXPECT_EQ(form.lines(RL::kLocationMust), (Strings{"must be", "must NOT be"}));
    EXPECT_EQ(form.lines(RL::kLocationRelation),
              (Strings{"in room", "held by", "worn by", "visible to", "in object", "on object"}));
    // No relation has been chosen yet, so the first one, "in room", is in effect and the targets
    // are "Hidden" and then the rooms, which puts "Cellar" at 3.
    EXPECT_EQ(form.lines(RL::kLocationTarget), (Strings{"Hidden", "Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
    // Position 1 is "held by", so the targets become the player, the referenced character and then
    // each character.
    form.choose(RL::kLocationRelation, 1);
    EXPECT_EQ(form.lines(RL::kLocationTarget), (Strings{"Player", "Referenced character", "Alice", "Bob", "Carol"}));
    // Position 4 is "in object", so the targets are the containers only, led by "Nothing", which
    // is stored as target 0.
    form.choose(RL::kLocationRelation, 4);
    EXPECT_EQ(form.lines(RL::kLocationTarget),
              (Strings{"Nothing", "a red box", "a green box", "a bench", "a blue box"}));
    // The same four objects as the container targets, led by "Referenced object" instead of
    // "Nothing", so "a bench" is at 3 here as well.
    EXPECT_EQ(form.lines(RL::kStateObject),
              (Strings{"Referenced object", "a red box", "a green box", "a bench", "a blue box"}));
    // "NO tasks" takes position 0, so each task sits one above its place in the adventure and "dig
    // hole" is stored as 3.
    EXPECT_EQ(form.lines(RL::kTaskTask), (Strings{"NO tasks", "open door", "light lamp", "dig hole", "climb tree",
                                                   "open blue box"}));
    EXPECT_EQ(form.lines(RL::kTaskState), (Strings{"Completed", "Not completed"}));
    // The default person is the player, whose eight relations run to "standing on", "sitting on",
    // "lying on" and "of gender", which the description rows give as 4 to 7.
    EXPECT_EQ(form.lines(RL::kPersonRelation).size(), 8u);
    // "Referenced number" takes position 0, so "apples" is stored as 1 and "bananas" as 2.
    EXPECT_EQ(form.lines(RL::kVariable), (Strings{"Referenced number", "apples", "bananas", "cherries"}));
    EXPECT_EQ(form.lines(RL::kComparison), (Strings{"less than", "less than or equal to", "equal to",
                                                     "greater than or equal to", "greater than", "not equal to"}));
    // Position 0 here means "compare with the typed number" instead of a second variable.
    EXPECT_EQ(form.lines(RL::kOtherVariable), (Strings{"- number -", "apples", "bananas", "cherries"}));
    // The number box starts with the text "0", which matches a stored number of 0.
    EXPECT_EQ(form.number(), "0");
}

TEST(RestrictionLists, APersonsRelationsAndTargetsFollowTheChoices) {
    const Adventure adv = rich_adventure();
    RestrictionForm form(adv);
    // Picking the default person again must keep the player's eight relations, because "sitting
    // on" is picked next and only the player has it.
    pick(form, RL::kPerson, "Player");
    pick(form, RL::kPersonRelation, "sitting on");
    // The floor comes first, then the same four objects as the container targets, so "a blue box"
    // is at 4 as the "lying on" row below stores.
    EXPECT_EQ(form.lines(RL::kPersonTarget),
              (Strings{"- the floor -", "a red box", "a green box", "a bench", "a blue box"}));
    pick(form, RL::kPersonTarget, "a bench");
    // A character has only the first four relations: the relation list is
    // rebuilt and its first line chosen.
    pick(form, RL::kPerson, "Bob");
    EXPECT_EQ(form.lines(RL::kPersonRelation),
              (Strings{"in same room as", "not in same room as", "alone", "not alone"}));
    EXPECT_EQ(form.chosen(RL::kPersonRelation), 0);
    // With "in same room as", a character's targets are people, and the player comes first.
    EXPECT_EQ(form.lines(RL::kPersonTarget)[0], "Player");
    pick(form, RL::kPersonRelation, "not alone");
    // "not alone" needs no target, so the list is emptied, and the "Alice alone" row below shows
    // that the stored target is then -1.
    EXPECT_TRUE(form.lines(RL::kPersonTarget).empty());
    EXPECT_FALSE(form.enabled(RL::kPersonTarget));
    // Going back to the player brings back the eight relations, so "of gender" can be found again.
    pick(form, RL::kPerson, "Player");
    pick(form, RL::kPersonRelation, "of gender");
    EXPECT_EQ(form.lines(RL::kPersonTarget), (Strings{"Male", "Female"}));
}

// One table row: the name tags a failing check, the choices drive a fresh form, and expected is
// the Restriction the form must store.
struct StoredRestriction {
    const char* name;
    std::function<void(RestrictionForm&)> choices;
    Restriction expected;
};

TEST(RestrictionValues, EachChoiceStoresItsPosition) {
    const Adventure adv = rich_adventure();
    // Going by the rows, a Restriction holds the kind, the subject's position, the relation, state
    // or comparison, the target position or the number, and the message.
    const StoredRestriction rows[] = {
        {"any object must not be in nothing",
         [](RestrictionForm& f) {
             pick(f, RL::kLocationObject, "ANY object");
             pick(f, RL::kLocationMust, "must NOT be");
             pick(f, RL::kLocationRelation, "in object");
             // "Nothing" is target 0 of the container list, and the relation is 4 + 6 = 10 because
             // of "must NOT be".
             pick(f, RL::kLocationTarget, "Nothing");
         },
         {0, 1, 10, 0, ""}},
        {"coin in the cellar",
         [](RestrictionForm& f) {
             // The relation stays "in room" and "must be", so only the object (4) and the room (3)
             // change.
             pick(f, RL::kLocationObject, "a coin");
             pick(f, RL::kLocationTarget, "Cellar");
         },
         {0, 4, 0, 3, ""}},
        {"hat worn by Carol",
         [](RestrictionForm& f) {
             pick(f, RL::kLocationObject, "a hat");
             // "worn by" is 2, and Carol comes after Player, Referenced character, Alice and Bob,
             // at 4.
             pick(f, RL::kLocationRelation, "worn by");
             pick(f, RL::kLocationTarget, "Carol");
         },
         {0, 7, 2, 4, ""}},
        {"referenced object on the bench",
         [](RestrictionForm& f) {
             pick(f, RL::kLocationObject, "Referenced object");
             pick(f, RL::kLocationRelation, "on object");
             // "on object" is 5; the bench is 3, after "Nothing", the red box and the green box.
             pick(f, RL::kLocationTarget, "a bench");
         },
         {0, 2, 5, 3, ""}},
        {"bench closed",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "State of object");
             pick(f, RL::kStateObject, "a bench");
             // Kind 1 uses the state panel: the bench is 3 and "Closed" is 1.
             pick(f, RL::kStateState, "Closed");
         },
         {1, 3, 1, 0, ""}},
        {"dig hole not completed",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Task state");
             pick(f, RL::kTaskTask, "dig hole");
             // Kind 2: "dig hole" is 3, after "NO tasks", "open door" and "light lamp"; "Not
             // completed" is 1.
             pick(f, RL::kTaskState, "Not completed");
         },
         {2, 3, 1, 0, ""}},
        {"Alice alone",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPerson, "Alice");
             // Alice is 2, after Player and Referenced character; "alone" takes no target, so the
             // last number is -1.
             pick(f, RL::kPersonRelation, "alone");
         },
         {3, 2, 2, -1, ""}},
        {"player lying on the blue box",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPersonRelation, "lying on");
             // The person stays the player, the only one with "lying on" (6); the blue box is 4,
             // after the floor and three objects.
             pick(f, RL::kPersonTarget, "a blue box");
         },
         {3, 0, 6, 4, ""}},
        {"referenced character with Bob",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Player & Characters");
             pick(f, RL::kPerson, "Referenced character");
             // The relation stays "in same room as" (0), and Bob is 3, after Player, Referenced
             // character and Alice.
             pick(f, RL::kPersonTarget, "Bob");
         },
         {3, 1, 0, 3, ""}},
        {"bananas above 12",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Variables");
             pick(f, RL::kVariable, "bananas");
             pick(f, RL::kComparison, "greater than");
             // Only the leading digits count, so "12abc" stores 12.
             f.type_number("12abc");
         },
         {4, 2, 4, 12, ""}},
        // After "^" with the second variable chosen: comparison + 10.
        {"apples equal to cherries",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Variables");
             pick(f, RL::kVariable, "apples");
             pick(f, RL::kComparison, "equal to");
             f.compare_with_variable();
             // "equal to" is 2, so it is stored as 12; "cherries" is 3 in the list that starts
             // with "- number -".
             pick(f, RL::kOtherVariable, "cherries");
         },
         {4, 1, 12, 3, ""}},
        // Choosing "- number -" again stores the plain comparison and the number.
        {"back to the number",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Variables");
             pick(f, RL::kComparison, "not equal to");
             // The lone "-" is a step of typing and not a number yet; the final text "-7" is what
             // gets stored.
             f.type_number("-");
             f.type_number("-7");
             f.compare_with_variable();
             pick(f, RL::kOtherVariable, "bananas");
             // Going back to "- number -" removes the +10, so "not equal to" is stored as 5 and
             // the typed -7 is kept.
             pick(f, RL::kOtherVariable, "- number -");
         },
         {4, 0, 5, -7, ""}},
        // "^" pressed but no variable chosen yet: still the number.
        {"caret without a variable",
         [](RestrictionForm& f) {
             pick(f, RL::kKind, "Variables");
             // The variable and the comparison stay at position 0, "Referenced number" and "less
             // than", so both are stored as 0.
             f.type_number("4");
             f.compare_with_variable();
         },
         {4, 0, 0, 4, ""}},
    };
    for (const auto& row : rows) {
        // Each row gets a fresh form, so one row's choices cannot carry into the next.
        RestrictionForm form(adv);
        row.choices(form);
        EXPECT_EQ(form.stored(), row.expected) << row.name;
        // Opened again for editing, the form shows and stores the same.
        EXPECT_EQ(RestrictionForm(adv, row.expected).stored(), row.expected) << row.name;
    }
}

TEST(RestrictionValues, TheMessageLosesItsLineBreaks) {
    const Adventure adv = rich_adventure();
    RestrictionForm form(adv);
    // The "\r\n" is dropped and nothing takes its place, so the words on either side run together.
    form.set_message("You need\r\nthe key.");
    EXPECT_EQ(form.stored().message, "You needthe key.");
}

TEST(RestrictionValues, ARelationChangeRebuildsTheTargets) {
    const Adventure adv = rich_adventure();
    RestrictionForm form(adv);
    // "Garden" is 4 in the room targets; the next relation change must not carry that index into a
    // different list.
    pick(form, RL::kLocationTarget, "Garden");
    pick(form, RL::kLocationRelation, "in object");  // a different list: its first line
    EXPECT_EQ(form.chosen(RL::kLocationTarget), 0);
    pick(form, RL::kLocationRelation, "held by");
    pick(form, RL::kLocationTarget, "Bob");
    pick(form, RL::kLocationRelation, "worn by");  // the same people: Bob stays chosen
    // The object stays "NO object" (0), "worn by" is 2 and Bob is 3.
    EXPECT_EQ(form.stored(), (Restriction{0, 0, 2, 3, ""}));
}

TEST(RestrictionLines, DescribeTheStoredValues) {
    const Adventure adv = rich_adventure();
    // The description rules decode the numbers: a relation of 6 or more prints "must NOT be" with
    // the relation 6 lower, "in object" prints as "inside object", and a target of -1 prints
    // nothing.
    const struct {
        Restriction r;
        const char* line;
    } rows[] = {
        {{0, 2, 1, 0, ""}, "Referenced object must be held by Player"},
        {{0, 1, 10, 0, ""}, "ANY object must NOT be inside object Nothing"},
        {{0, 0, 0, 0, ""}, "NO object must be Hidden"},
        {{0, 4, 0, 3, ""}, "a coin must be in room Cellar"},
        {{0, 5, 9, 2, ""}, "a green box must NOT be visible to Alice"},
        {{0, 7, 11, 2, ""}, "a hat must NOT be on object a green box"},
        {{0, 3, 2, 1, ""}, "a red box must be worn by Referenced character"},
        {{1, 0, 0, 0, ""}, "Referenced object must be Open"},
        {{1, 3, 1, 0, ""}, "a bench must be Closed"},
        {{2, 1, 0, 0, ""}, "open door must be Completed"},
        {{2, 0, 1, 0, ""}, "NO tasks must be Not completed"},
        {{3, 0, 0, 2, ""}, "Player must be in the same room as Alice"},
        {{3, 3, 1, 0, ""}, "Bob must be not in the same room as Player"},
        {{3, 1, 2, -1, ""}, "Referenced character must be alone"},
        {{3, 0, 3, -1, ""}, "Player must be not alone"},
        {{3, 0, 4, 0, ""}, "Player must be standing on - the floor -"},
        {{3, 0, 5, 3, ""}, "Player must be sitting on a bench"},
        {{3, 0, 6, 1, ""}, "Player must be lying on a red box"},
        {{3, 0, 7, 1, ""}, "Player must be of gender Female"},
        {{4, 0, 4, 10, ""}, "Referenced number must be greater than 10"},
        {{4, 2, 12, 3, ""}, "bananas must be equal to cherries"},
        {{4, 1, 0, -4, ""}, "apples must be less than -4"},
        // A reference the lists cannot show.
        {{0, 9, 0, 0, ""}, "? must be Hidden"},
    };
    // Each row is its own EXPECT, so one wrong description does not hide the others.
    for (const auto& row : rows) EXPECT_EQ(describe_restriction(adv, row.r), row.line);
}

TEST(ActionLists, BuiltFromTheAdventureInOrder) {
    Adventure adv = rich_adventure();
    // Battles are turned off on purpose here, because the sample's own setting is not relied on.
    adv.battles_enabled = 0;
    ActionForm form(adv);
    // With battles disabled, "Battle options" is not offered for new actions.
    EXPECT_EQ(form.lines(AL::kKind), (Strings{"Move object", "Move Player or Characters", "Change object status",
                                               "Change variable", "Change score", "End game"}));
    // The battle kind is added at the end, so kinds 0 to 5 keep their numbers whether battles are
    // on or off.
    EXPECT_EQ(ActionForm(adventure_with_battles()).lines(AL::kKind).back(), "Battle options");
    // The same dynamic objects as in the restriction form, but led by "All held objects" and "All
    // worn objects" instead of "NO object" and "ANY object".
    EXPECT_EQ(form.lines(AL::kMoveObject), (Strings{"All held objects", "All worn objects", "Referenced object",
                                                     "a red box", "a coin", "a green box", "a blue box", "a hat"}));
    EXPECT_EQ(form.lines(AL::kMoveDestination),
              (Strings{"to room", "to one of group", "inside object", "onto object", "to carried by", "to worn by",
                       "to same room as"}));
    // The default destination, "to room", puts "Hidden" before the rooms, just as "in room" does
    // for restrictions.
    EXPECT_EQ(form.lines(AL::kMoveTarget), (Strings{"Hidden", "Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
    pick(form, AL::kMoveDestination, "to one of group");
    // Groups replace rooms for this destination; "Outside" is stored as 2 in a value row below.
    EXPECT_EQ(form.lines(AL::kMoveTarget), (Strings{"Downstairs", "Cellars", "Outside", "Anywhere"}));
    pick(form, AL::kMoveDestination, "onto object");
    // Unlike the restriction's container targets there is no "Nothing" line, so "a bench" is 2
    // here instead of 3.
    EXPECT_EQ(form.lines(AL::kMoveTarget), (Strings{"a red box", "a green box", "a bench", "a blue box"}));
    // The player's rooms have no "Hidden"; a character's do.
    EXPECT_EQ(form.lines(AL::kPersonTarget), (Strings{"Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
    // The player's six destinations add "to standing on", "to sitting on" and "to lying on" after
    // a character's three, and the descriptions number them 3 to 5.
    EXPECT_EQ(form.lines(AL::kPersonDestination).size(), 6u);
    pick(form, AL::kPerson, "Carol");
    EXPECT_EQ(form.lines(AL::kPersonDestination), (Strings{"to room", "to one of group", "to same room as"}));
    // Any character's room list starts with "Hidden", so a room's number is one higher than in the
    // player's list.
    EXPECT_EQ(form.lines(AL::kPersonTarget)[0], "Hidden");
    pick(form, AL::kPersonDestination, "to same room as");
    // For a character, the "same room" targets are only the characters, with no player line.
    EXPECT_EQ(form.lines(AL::kPersonTarget), (Strings{"Alice", "Bob", "Carol"}));
    EXPECT_EQ(form.lines(AL::kStatusObject), (Strings{"a red box", "a green box", "a bench", "a blue box"}));
    // There is no "Referenced number" line here, so "apples" is 0 and "bananas" is 1, one lower
    // than in the restriction form.
    EXPECT_EQ(form.lines(AL::kVariable), (Strings{"apples", "bananas", "cherries"}));
    EXPECT_EQ(form.lines(AL::kVariableMethod),
              (Strings{"TO exact value", "BY exact value", "TO random value between", "BY random value between",
                       "to Referenced number", "to expression"}));
    EXPECT_EQ(form.lines(AL::kEndStatus), (Strings{"Wins the game", "Doesn't win", "Kills the player"}));
    EXPECT_EQ(form.lines(AL::kAttribute), (Strings{"Character attitude", "Stamina", "Max Stamina", "Strength",
                                                    "Max Strength", "Defense", "Max Defense", "Speed"}));
    // The attitude targets have no player line, so Alice is 1 and Bob is 2, as the "Alice an
    // enemy" row and a description row show.
    EXPECT_EQ(form.lines(AL::kWhose), (Strings{"Referenced character", "Alice", "Bob", "Carol"}));
    EXPECT_EQ(form.lines(AL::kBattleChoice), (Strings{"Ally", "Neutral", "Enemy"}));
    pick(form, AL::kAttribute, "Max Defense");
    // "Max Defense" puts Player first, which moves Bob to 3 as in the "Max Defense of Bob"
    // description, and it also shows the amount box.
    EXPECT_EQ(form.lines(AL::kWhose), (Strings{"Player", "Referenced character", "Alice", "Bob", "Carol"}));
    EXPECT_TRUE(form.battle_amount_shown());
    pick(form, AL::kAttribute, "Speed");
    // "Speed" replaces Ally, Neutral and Enemy with how often; its whose list has no player line,
    // so the "speed of Carol" row stores Carol as 3.
    EXPECT_EQ(form.lines(AL::kBattleChoice),
              (Strings{"Every turn", "Most turns", "Every second", "Every third", "Every fourth"}));
    // The two value boxes start with the text "0" and the score and expression boxes start empty,
    // so a new action stores zeros and no expression.
    EXPECT_EQ(form.first_value(), "0");
    EXPECT_EQ(form.second_value(), "0");
    EXPECT_EQ(form.score(), "");
    EXPECT_EQ(form.expression(), "");
}

TEST(ActionLists, TheConfirmButtonNeedsATarget) {
    Adventure adv;  // nothing at all
    // The adventure has one room, "Hall", and nothing else, so only the lists built from rooms
    // have any lines.
    adv.rooms.push_back(Room{});
    adv.rooms[0].short_desc = "Hall";
    ActionForm form(adv);
    EXPECT_TRUE(form.can_confirm());  // a move to "Hidden" or the hall
    pick(form, AL::kMoveDestination, "inside object");
    EXPECT_FALSE(form.can_confirm());  // no containers
    pick(form, AL::kKind, "Move Player or Characters");
    // The player's room list still holds "Hall", so a move of the player has a target.
    EXPECT_TRUE(form.can_confirm());
    pick(form, AL::kPersonDestination, "to same room as");
    EXPECT_FALSE(form.can_confirm());  // no characters
    pick(form, AL::kKind, "Change object status");
    // There are no objects, so the status panel has nothing to choose.
    EXPECT_FALSE(form.can_confirm());
    pick(form, AL::kKind, "Change variable");
    // There are no variables, so the variable panel has nothing to choose either.
    EXPECT_FALSE(form.can_confirm());
    for (const char* always : {"Change score", "End game"}) {
        // Changing the score or ending the game needs no target from a list, so these kinds can be
        // confirmed even in the empty adventure.
        pick(form, AL::kKind, always);
        EXPECT_TRUE(form.can_confirm()) << always;
    }
}

TEST(ActionLists, TheVariablePanelEnablesItsBoxes) {
    const Adventure adv = rich_adventure();
    ActionForm form(adv);
    // Only the chosen method decides which boxes can be used; the variable itself does not matter.
    pick(form, AL::kKind, "Change variable");
    const struct {
        const char* method;
        bool first, second, expression;
    } rows[] = {
        {"TO exact value", true, false, false},        {"BY exact value", true, false, false},
        {"TO random value between", true, true, false}, {"BY random value between", true, true, false},
        {"to Referenced number", false, false, false},  {"to expression", false, false, true},
    };
    // The rows are applied in turn to one form, so each check also covers the switch away from the
    // method before it.
    for (const auto& row : rows) {
        pick(form, AL::kVariableMethod, row.method);
        EXPECT_EQ(form.first_value_enabled(), row.first) << row.method;
        EXPECT_EQ(form.second_value_enabled(), row.second) << row.method;
        EXPECT_EQ(form.expression_shown(), row.expression) << row.method;
    }
}

// The action version of StoredRestriction: a name for failures, the choices to make, and the
// Action that must be stored.
struct StoredAction {
    const char* name;
    std::function<void(ActionForm&)> choices;
    Action expected;
};

TEST(ActionValues, EachChoiceStoresItsPosition) {
    const Adventure adv = adventure_with_battles();
    // Going by the rows, an Action holds the kind, a subject (object, person, variable, score, end
    // status or attribute), the destination, state, method or whose, a target, choice or first
    // value, a second value, and the expression.
    const StoredAction rows[] = {
        // Among the dynamic objects the coin is the second (position 1): 1 + 3.
        {"coin to the garden",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "a coin");
             // "Garden" is 4 in the "to room" list, which starts with "Hidden".
             pick(f, AL::kMoveTarget, "Garden");
         },
         {0, 4, 0, 4, 0, ""}},
        {"held objects hidden", [](ActionForm& f) { pick(f, AL::kMoveObject, "All held objects"); }, {0, 0, 0, 0, 0, ""}},
        {"referenced object into the bench",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "Referenced object");
             pick(f, AL::kMoveDestination, "inside object");
             // "inside object" is destination 2; the bench is 2, after the red box and the green
             // box.
             pick(f, AL::kMoveTarget, "a bench");
         },
         {0, 2, 2, 2, 0, ""}},
        {"hat worn by Bob",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "a hat");
             pick(f, AL::kMoveDestination, "to worn by");
             // "to worn by" is 5; Bob is 3, after Player, Referenced character and Alice.
             pick(f, AL::kMoveTarget, "Bob");
         },
         {0, 7, 5, 3, 0, ""}},
        {"worn objects to a group",
         [](ActionForm& f) {
             pick(f, AL::kMoveObject, "All worn objects");
             pick(f, AL::kMoveDestination, "to one of group");
             // "to one of group" is 1 and "Outside" is group 2.
             pick(f, AL::kMoveTarget, "Outside");
         },
         {0, 1, 1, 2, 0, ""}},
        // The player's rooms have no "Hidden": room 3 is stored 2.
        {"player to the cellar",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             // Hall is 0, Kitchen 1 and Cellar 2 in the player's list, which has no "Hidden".
             pick(f, AL::kPersonTarget, "Cellar");
         },
         {1, 0, 0, 2, 0, ""}},
        {"Bob to the cellar",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPerson, "Bob");
             // Bob is person 3, and his room list starts with "Hidden", so Cellar is 3.
             pick(f, AL::kPersonTarget, "Cellar");
         },
         {1, 3, 0, 3, 0, ""}},
        {"referenced character hidden",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPerson, "Referenced character");
             // The referenced character is person 1, and "Hidden" is room 0 in a character's list.
             pick(f, AL::kPersonTarget, "Hidden");
         },
         {1, 1, 0, 0, 0, ""}},
        {"player to Carol",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPersonDestination, "to same room as");
             // "to same room as" is 2, and Carol is 2, after Alice and Bob.
             pick(f, AL::kPersonTarget, "Carol");
         },
         {1, 0, 2, 2, 0, ""}},
        {"player sits on the bench",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Move Player or Characters");
             pick(f, AL::kPersonDestination, "to sitting on");
             // "to sitting on" is 4; the bench is 3, after "- the floor -", the red box and the
             // green box.
             pick(f, AL::kPersonTarget, "a bench");
         },
         {1, 0, 4, 3, 0, ""}},
        {"green box closes",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change object status");
             pick(f, AL::kStatusObject, "a green box");
             // The green box is 1, after the red box, and "Closed" is 1.
             pick(f, AL::kStatusState, "Closed");
         },
         {2, 1, 1, 0, 0, ""}},
        {"bananas by a random value",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             pick(f, AL::kVariable, "bananas");
             pick(f, AL::kVariableMethod, "BY random value between");
             f.type_first_value("-3");
             // "8x" stores 8; the first box keeps -3, and "BY random value between" is method 3.
             f.type_second_value("8x");
         },
         {3, 1, 3, -3, 8, ""}},
        // Both boxes are stored as typed; the expression only for "to expression".
        {"cherries to an expression",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             pick(f, AL::kVariable, "cherries");
             pick(f, AL::kVariableMethod, "to expression");
             // The first box is typed even though it is disabled for this method, and its 5 is
             // still stored.
             f.type_first_value("5");
             f.set_expression("%apples%*2");
         },
         {3, 2, 5, 5, 0, "%apples%*2"}},
        {"apples to the referenced number, the expression forgotten",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change variable");
             pick(f, AL::kVariableMethod, "to expression");
             f.set_expression("1+2");
             // Leaving "to expression" drops the typed "1+2", so the stored expression is empty;
             // the variable stays apples (0) and the method is 4.
             pick(f, AL::kVariableMethod, "to Referenced number");
         },
         {3, 0, 4, 0, 0, ""}},
        {"score down by 5",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Change score");
             f.type_score("-");
             // The score goes into the subject field; the lone "-" is replaced by "-5".
             f.type_score("-5");
         },
         {4, -5, 0, 0, 0, ""}},
        {"player killed",
         [](ActionForm& f) {
             pick(f, AL::kKind, "End game");
             // The end status "Kills the player" is 2, kept in the subject field.
             pick(f, AL::kEndStatus, "Kills the player");
         },
         {5, 2, 0, 0, 0, ""}},
        {"Alice an enemy",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Battle options");
             pick(f, AL::kWhose, "Alice");
             // Attitude is 0, Alice is 1 in a list without the player, and Enemy is 2.
             pick(f, AL::kBattleChoice, "Enemy");
         },
         {6, 0, 1, 2, 0, ""}},
        {"max strength of the referenced character",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Battle options");
             pick(f, AL::kAttribute, "Max Strength");
             pick(f, AL::kWhose, "Referenced character");
             // "Max Strength" is 4; its whose list starts with Player, so Referenced character is
             // 1, and the amount 4 goes in the fourth field.
             f.type_battle_amount("4");
         },
         {6, 4, 1, 4, 0, ""}},
        {"speed of Carol",
         [](ActionForm& f) {
             pick(f, AL::kKind, "Battle options");
             pick(f, AL::kAttribute, "Speed");
             pick(f, AL::kWhose, "Carol");
             // "Speed" is 7, Carol is 3 in a list without the player, and "Every third" is 3.
             pick(f, AL::kBattleChoice, "Every third");
         },
         {6, 7, 3, 3, 0, ""}},
    };
    for (const auto& row : rows) {
        ActionForm form(adv);
        row.choices(form);
        EXPECT_EQ(form.stored(), row.expected) << row.name;
        // A form opened on a stored action must show the same choices and store the same action
        // again.
        EXPECT_EQ(ActionForm(adv, row.expected).stored(), row.expected) << row.name;
    }
}

// In an adventure whose objects are one static and then two dynamic
// objects, the second dynamic object is stored as 4.
TEST(ActionValues, DynamicPositionsSkipStaticObjects) {
    Adventure adv;
    adv.rooms.resize(1);
    for (const auto& [name, is_static] : {std::pair{"rock", 1}, std::pair{"pen", 0}, std::pair{"cup", 0}}) {
        Object ob;
        ob.prefix = "a";
        ob.name = name;
        // Setting is_static keeps "a rock" out of the move list, although it comes first in the
        // adventure.
        ob.is_static = static_cast<u8>(is_static);
        adv.objects.push_back(ob);
    }
    ActionForm form(adv);
    pick(form, AL::kMoveObject, "a cup");
    // The list is three fixed lines, then "a pen" at 3 and "a cup" at 4, so the cup's place in the
    // adventure (2) plus 3 would give the wrong 5.
    EXPECT_EQ(form.stored().subject, 4);
}

TEST(ActionValues, ABattleActionKeepsItsKindWhileBattlesAreOff) {
    Adventure adv = rich_adventure();
    adv.battles_enabled = 0;
    // Kind 6 with attribute 1 and whose 0 is "Stamina of Player by -2" going by the description
    // rows.
    const Action battle{6, 1, 0, -2, 0, ""};
    const ActionForm form(adv, battle);
    // The stored battle kind adds a seventh line, so the form can show it, while a new action gets
    // only six.
    EXPECT_EQ(form.lines(AL::kKind).size(), 7u);
    EXPECT_EQ(form.stored(), battle);
}

TEST(ActionLines, DescribeTheStoredValues) {
    // Battles are on so that kind 6 is described, although describe_action is only handed the
    // stored numbers.
    const Adventure adv = adventure_with_battles();
    const struct {
        Action a;
        const char* line;
    } rows[] = {
        {{0, 2, 0, 0, 0, ""}, "Move Referenced object to room Hidden"},
        {{0, 4, 0, 2, 0, ""}, "Move a coin to room Kitchen"},
        {{0, 0, 1, 3, 0, ""}, "Move All held objects to one of group Anywhere"},
        {{0, 1, 2, 0, 0, ""}, "Move All worn objects inside object a red box"},
        {{0, 7, 3, 2, 0, ""}, "Move a hat onto object a bench"},
        {{0, 5, 4, 1, 0, ""}, "Move a green box to carried by Referenced character"},
        {{0, 6, 5, 0, 0, ""}, "Move a blue box to worn by Player"},
        {{0, 3, 6, 4, 0, ""}, "Move a red box to same room as Carol"},
        {{1, 0, 0, 0, 0, ""}, "Move Player to room Hall"},
        {{1, 2, 0, 0, 0, ""}, "Move Alice to room Hidden"},
        {{1, 3, 1, 1, 0, ""}, "Move Bob to one of group Cellars"},
        {{1, 0, 2, 1, 0, ""}, "Move Player to same room as Bob"},
        {{1, 0, 3, 0, 0, ""}, "Move Player to standing on - the floor -"},
        {{1, 0, 4, 3, 0, ""}, "Move Player to sitting on a bench"},
        {{1, 0, 5, 4, 0, ""}, "Move Player to lying on a blue box"},
        {{2, 2, 0, 0, 0, ""}, "Set status of a bench to Open"},
        {{2, 0, 1, 0, 0, ""}, "Set status of a red box to Closed"},
        {{3, 0, 0, 5, 0, ""}, "Change apples TO exact value 5"},
        {{3, 1, 1, -2, 0, ""}, "Change bananas BY exact value -2"},
        {{3, 2, 2, 1, 6, ""}, "Change cherries TO random value between 1 and 6"},
        {{3, 0, 3, 0, 9, ""}, "Change apples BY random value between 0 and 9"},
        {{3, 0, 4, 0, 0, ""}, "Change apples to Referenced number"},
        {{3, 1, 5, 0, 0, "%score%*2"}, "Change bananas to expression \"%score%*2\""},
        {{4, 5, 0, 0, 0, ""}, "Change score by 5"},
        {{4, -3, 0, 0, 0, ""}, "Change score by -3"},
        {{5, 0, 0, 0, 0, ""}, "End game with status Wins the game"},
        {{5, 1, 0, 0, 0, ""}, "End game with status Doesn't win"},
        {{5, 2, 0, 0, 0, ""}, "End game with status Kills the player"},
        {{6, 0, 0, 0, 0, ""}, "Change Character attitude of Referenced character to Ally"},
        {{6, 0, 2, 2, 0, ""}, "Change Character attitude of Bob to Enemy"},
        {{6, 1, 0, -3, 0, ""}, "Change Stamina of Player by -3"},
        {{6, 6, 3, 2, 0, ""}, "Change Max Defense of Bob by 2"},
        {{6, 7, 3, 4, 0, ""}, "Change Speed of Carol to Every fourth"},
    };
    // Each row is checked separately against the exact text, including the quoted expression and
    // the signed numbers.
    for (const auto& row : rows) EXPECT_EQ(describe_action(adv, row.a), row.line);
}

}  // namespace
}  // namespace vortan::test
