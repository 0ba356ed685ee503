// The walk rules of the character editor: the lists of the walk and step
// dialogs, the step durations as typed, the walk's line in the character
// dialog and what confirming or cancelling a walk leaves in the list.
#include <gtest/gtest.h>

#include "generator/walk_form.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Builds a walk from its steps; the loop flag is stored as the int 1 or 0, so the cases below can
// mark a loop with a plain true.
Walk walk_of(std::vector<WalkStep> steps, bool loop = false) {
    Walk walk;
    walk.steps = std::move(steps);
    walk.loop = loop ? 1 : 0;
    return walk;
}

// The destination list puts "Hidden" and "Follow player" before the rooms, so each room's line
// comes two lines after its place in the rooms. The start list has "- Immediately -" and then the
// five tasks.
TEST(WalkFormLists, AreBuiltFromTheAdventureInTableOrder) {
    const Adventure adv = rich_adventure();
    EXPECT_EQ(step_destination_lines(adv),
              (ChoiceLines{"Hidden", "Follow player", "Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
    EXPECT_EQ(walk_start_task_lines(adv), (ChoiceLines{"- Immediately -", "open door", "light lamp", "dig hole",
                                                       "climb tree", "open blue box"}));
    EXPECT_EQ(walk_meet_task_lines(adv).front(), "- No task -");
    EXPECT_EQ(walk_end_task_lines(adv).front(), "- Not selected -");
    // Six lines are "- Not selected -" and the same five tasks as the start list.
    EXPECT_EQ(walk_end_task_lines(adv).size(), 6u);
    // Only the dynamic objects: line k is the k-th dynamic object.
    EXPECT_EQ(walk_meet_object_lines(adv),
              (ChoiceLines{"- Not selected -", "a red box", "a coin", "a green box", "a blue box", "a hat"}));
}

// The text and the value always agree. Numbers outside the range clamp to 1 or 99. Leading zeros
// and any text after the leading digits are dropped. Text with no leading digits, including "" and
// "-4", counts as 1. A twenty-digit number, too long for any integer type, still gives 99.
TEST(StepTurns, StayWithinOneToNinetyNineAsTheyAreTyped) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"0", "1"},   {"150", "99"}, {"99", "99"}, {"1", "1"},   {"", "1"},
        {"-4", "1"},  {"7x", "7"},   {"abc", "1"}, {"007", "7"}, {"99999999999999999999", "99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(step_turns_text(c.typed), c.shown) << c.typed;
        // Turning the value back into text must give the shown text, which ties step_turns_value
        // to step_turns_text.
        EXPECT_EQ(std::to_string(step_turns_value(c.typed)), c.shown) << c.typed;
    }
}

// step_from_dialog keeps the dialog line unchanged as the place code and clamps only the turns,
// for example 0 to 1 and 150 to 99. step_place turns the code back into a name.
TEST(Steps, StoreTheirPlaceAsTheLinePositionAndTheirTurnsClamped) {
    const Adventure adv = rich_adventure();
    const struct {
        int line;
        int turns;
        WalkStep stored;
        const char* place;
    } cases[] = {
        {0, 5, {0, 5}, "Hidden"},
        {1, 2, {1, 2}, "Follow Player"},
        {2, 3, {2, 3}, "Hall"},          // room 1 is stored as 2
        {6, 99, {6, 99}, "Attic"},       // room 5 as 6
        {3, 0, {3, 1}, "Kitchen"},
        {3, 150, {3, 99}, "Kitchen"},
    };
    for (const auto& c : cases) {
        const WalkStep step = step_from_dialog(c.line, c.turns);
        EXPECT_EQ(step, c.stored) << c.line << " " << c.turns;
        EXPECT_EQ(step_place(adv, step), c.place);
    }
    EXPECT_EQ(new_step(), (WalkStep{0, 1})) << "adding starts at Hidden for 1 turn";
    // A code past the five rooms is shown by its number, not refused.
    EXPECT_EQ(step_place(adv, WalkStep{9, 1}), "(room code 9)") << "a step to a room that is not there";
}

// Each step is written as "name [turns] " with a trailing space, and steps are joined by " -> ".
// That leaves two spaces before each arrow and before a loop's " {L}". A walk with no steps gives
// an empty line.
TEST(WalkLine, ListsEachStepWithItsTurnsAndMarksALoop) {
    Adventure adv = rich_adventure();
    const struct {
        Walk walk;
        const char* line;
    } cases[] = {
        {walk_of({{3, 3}, {2, 2}}, true), "Kitchen [3]  -> Hall [2]  {L}"},
        {walk_of({{3, 3}, {2, 2}}), "Kitchen [3]  -> Hall [2] "},
        {walk_of({{0, 4}}), "Hidden [4] "},
        {walk_of({{1, 10}, {6, 1}, {0, 2}}, true), "Follow Player [10]  -> Attic [1]  -> Hidden [2]  {L}"},
        {Walk{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(walk_line(adv, c.walk), c.line);
}

// confirm_walk returns the index the walk now has, or nullopt when nothing is stored.
TEST(ConfirmWalk, AddsReplacesOrDropsWalksByTheirSteps) {
    const Walk first = walk_of({{2, 1}});
    const Walk second = walk_of({{3, 2}, {4, 5}}, true);
    Walk stepless;
    stepless.start_task = 2;

    std::vector<Walk> walks;
    // Adding to an empty list appends at index 0.
    EXPECT_EQ(confirm_walk(walks, std::nullopt, first), std::optional<size_t>(0));
    // A start task alone does not count: a walk with no steps is refused.
    EXPECT_EQ(confirm_walk(walks, std::nullopt, stepless), std::nullopt) << "a new walk without steps is not added";
    ASSERT_EQ(walks, std::vector<Walk>{first});
    EXPECT_EQ(confirm_walk(walks, std::nullopt, second), std::optional<size_t>(1));
    // Editing index 0 replaces that walk in place and returns the same index, so the list still
    // holds two walks.
    EXPECT_EQ(confirm_walk(walks, size_t{0}, second), std::optional<size_t>(0)) << "an edited walk is replaced";
    EXPECT_EQ(walks, (std::vector<Walk>{second, second}));
    // Confirming an edit with no steps erases that walk, so the list goes from two walks to one.
    EXPECT_EQ(confirm_walk(walks, size_t{1}, stepless), std::nullopt)
        << "an edited walk confirmed without steps is removed";
    EXPECT_EQ(walks, std::vector<Walk>{second});

    // With kMostWalks walks already stored, an added walk is refused and the size does not change.
    std::vector<Walk> full(kMostWalks, first);
    EXPECT_EQ(confirm_walk(full, std::nullopt, second), std::nullopt) << "at most 255 walks";
    EXPECT_EQ(full.size(), kMostWalks);
}

// With five tasks and five dynamic objects, walk_shown sets out-of-range references to 0 and keeps
// the rest. Start task 9, meet object 6 and meet object task -1 become 0, while meet player task 5
// and end task 2 stay. Step code 40 is left alone.
TEST(WalkShown, MendsReferencesThatNameNothingAndKeepsTheRest) {
    const Adventure adv = rich_adventure();
    Walk damaged = walk_of({{40, 3}}, true);
    damaged.start_task = 9;
    damaged.meet_player_task = 5;
    damaged.meet_object = 6;
    damaged.meet_object_task = -1;
    damaged.end_task = 2;
    damaged.meet_desc = "Alice waits.";
    const Walk shown = walk_shown(adv, damaged);
    EXPECT_EQ(shown.start_task, 0);
    EXPECT_EQ(shown.meet_player_task, 5);
    EXPECT_EQ(shown.meet_object, 0) << "there are five dynamic objects";
    EXPECT_EQ(shown.meet_object_task, 0);
    EXPECT_EQ(shown.end_task, 2);
    EXPECT_EQ(shown.meet_desc, "Alice waits.");
    EXPECT_EQ(shown.steps, damaged.steps) << "steps are shown as they are";
    // The CR and LF are dropped with nothing put in their place, which joins the two words.
    Walk typed;
    typed.meet_desc = "Alice\r\nwaits.";
    EXPECT_EQ(walk_from_dialog(typed).meet_desc, "Alicewaits.");
}

}  // namespace
}  // namespace vortan::test
