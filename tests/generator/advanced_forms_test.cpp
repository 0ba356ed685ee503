// The Advanced dialog's rules: reserved variable names, the value box,
// room groups from the "Select Rooms" list, and synonyms.
#include <gtest/gtest.h>

#include "generator/advanced_forms.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Each reserved name is refused with the same warning notice and yields no variable; the match is
// exact, so a change of case, extra letters or a leading space makes an ordinary name.
TEST(Variables, ReservedNamesAreRefusedExactly) {
    for (const char* name : {"time", "author", "title", "modified", "number", "t_number", "heshe", "himher",
                             "character", "theobject", "object", "score", "maxscore", "turns", "player"}) {
        EXPECT_TRUE(is_reserved_variable_name(name)) << name;
        const VariableEntry entry = confirm_variable_entry(name, "5");
        EXPECT_FALSE(entry.variable) << name;
        ASSERT_TRUE(entry.refusal) << name;
        EXPECT_EQ(*entry.refusal, (Notice{Icon::kWarning, "", "That variable name is reserved for the system."}));
    }
    for (const char* name : {"Score", "scores", "my_score", " score", "TIME", "apples"}) {
        EXPECT_FALSE(is_reserved_variable_name(name)) << name;
        EXPECT_TRUE(confirm_variable_entry(name, "1").variable) << name;
    }
}

// The value box keeps leading digits and a leading minus and drops the rest: "12abc" shows 12,
// "4.9" shows 4, and a text without a leading number shows 0. A lone "-" is shown but stored as 0.
// Values past ±999999999 are held at that bound.
TEST(Variables, ValueBoxAndStoredValue) {
    struct Row {
        const char* typed;
        const char* shown;
        i32 stored;
    };
    const Row rows[] = {
        {"12abc", "12", 12},           {"-", "-", 0},
        {"", "0", 0},                  {"x1", "0", 0},
        {"-15", "-15", -15},           {"4.9", "4", 4},
        {"9999999999", "999999999", 999999999},
        {"-1000000000", "-999999999", -999999999},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(variable_value_text(row.typed), row.shown) << row.typed;
        const VariableEntry entry = confirm_variable_entry("count", row.typed);
        ASSERT_TRUE(entry.variable) << row.typed;
        EXPECT_EQ(entry.variable->value, row.stored) << row.typed;
        EXPECT_EQ(entry.variable->name, "count");
    }
    // Both boxes must be filled for the entry to be complete; a lone minus counts as filled.
    EXPECT_FALSE(variable_entry_complete("", "1"));
    EXPECT_FALSE(variable_entry_complete("a", ""));
    EXPECT_TRUE(variable_entry_complete("a", "-"));
    EXPECT_EQ(variable_line(Variable{"apples", -3}), "apples = -3");
}

// rich_adventure has three variables; the restriction names cherries as 3 (v + 1) and the action
// names it as 2 (v). Deleting bananas at index 1 lowers both by one, to 2 and 1, and leaves three
// variables once dates has been added at index 3.
TEST(Variables, AddEditDeleteMaintainReferences) {
    Document doc{rich_adventure()};
    Task& task = doc.adventure.tasks[0];
    task.restrictions.push_back(Restriction{4, 3, 2, 7, ""});  // cherries (v + 1 = 3) equal to 7
    task.actions.push_back(Action{3, 2, 0, 1, 0, ""});         // cherries (v = 2) to 1

    EXPECT_EQ(add_variable(doc, *confirm_variable_entry("dates", "4").variable), 3);
    EXPECT_TRUE(edit_variable(doc, 0, *confirm_variable_entry("apricots", "9").variable));
    EXPECT_EQ(doc.adventure.variables[0], (Variable{"apricots", 9}));
    ASSERT_TRUE(delete_variable(doc, 1));  // bananas
    EXPECT_EQ(doc.adventure.variables.size(), 3u);
    EXPECT_EQ(doc.adventure.tasks[0].restrictions.back().subject, 2);
    EXPECT_EQ(doc.adventure.tasks[0].actions.back().subject, 1);
    EXPECT_TRUE(doc.modified);
}

// rich_adventure has five rooms and four groups, so the next name counts on to 5 and an empty
// selection has five false flags; the new group goes in at index 4 with one 0 or 1 per room.
TEST(RoomGroups, NewGroupsAreNamedAndBuiltFromTheSelection) {
    Document doc{rich_adventure()};
    EXPECT_EQ(new_room_group_name(doc.adventure), "Room group 5");
    EXPECT_EQ(room_group_selection(doc.adventure, nullptr), std::vector<bool>(5, false));

    const int index = add_room_group_from(doc, "Upstairs", {false, false, false, false, true});
    ASSERT_EQ(index, 4);
    EXPECT_EQ(doc.adventure.room_groups[4], (RoomGroup{"Upstairs", {0, 0, 0, 0, 1}}));
    EXPECT_EQ(new_room_group_name(doc.adventure), "Room group 6");
    EXPECT_TRUE(doc.modified);
}

// With no rooms there is nothing to select, so -1 comes back, no group is added and the document
// stays unmodified.
TEST(RoomGroups, NothingIsAddedWithoutRooms) {
    Document doc;
    EXPECT_EQ(add_room_group_from(doc, "Room group 1", {}), -1);
    EXPECT_TRUE(doc.adventure.room_groups.empty());
    EXPECT_FALSE(doc.modified);
}

// A group saved when there were three rooms is shown with the two newer rooms unselected, and
// saving it again stores a flag for all five.
TEST(RoomGroups, EditingAfterRoomsWereAddedShowsThemUnselectedAndStoresEveryRoom) {
    Adventure adv = rich_adventure();
    RoomGroup old_group{"Old", {1, 0, 1}};  // edited last when there were three rooms
    const std::vector<bool> shown = room_group_selection(adv, &old_group);
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false}));
    std::vector<bool> chosen = shown;
    chosen[4] = true;
    EXPECT_EQ(room_group_from(adv, "Old", chosen).rooms, (std::vector<u8>{1, 0, 1, 0, 1}));
}

// A group exit is stored as room count + 1 + group, so Outside is 5 + 1 + 2 = 8; deleting the
// group before it lowers that to 7, and deleting Outside itself clears the exit to 0.
TEST(RoomGroups, DeletingAGroupRenumbersExitsAndActions) {
    Document doc{rich_adventure()};
    // The garden's north exit leads to "Outside" (group 2): room count + 1 + 2.
    ASSERT_EQ(doc.adventure.room(kGarden).exits[kNorth].dest, 5 + 1 + 2);
    ASSERT_TRUE(delete_room_group(doc, 1));
    EXPECT_EQ(doc.adventure.room(kGarden).exits[kNorth].dest, 5 + 1 + 1);
    ASSERT_TRUE(delete_room_group(doc, 1));
    EXPECT_EQ(doc.adventure.room(kGarden).exits[kNorth].dest, 0);
}

// Duplicates are kept as separate entries, line breaks are stripped from the text ("l\r\nook"
// becomes "look"), and an index outside the list makes edit and delete return false.
TEST(Synonyms, AddEditDelete) {
    Document doc;
    EXPECT_FALSE(synonym_entry_complete("", "grab"));
    EXPECT_FALSE(synonym_entry_complete("take", ""));
    EXPECT_TRUE(synonym_entry_complete("take", "grab"));

    EXPECT_EQ(add_synonym(doc, Synonym{"take", "grab"}), 0);
    EXPECT_EQ(add_synonym(doc, Synonym{"take", "grab"}), 1);  // duplicates are allowed
    EXPECT_EQ(add_synonym(doc, Synonym{"look", "l\r\nook"}), 2);
    EXPECT_EQ(doc.adventure.synonyms[2], (Synonym{"look", "look"}));
    EXPECT_TRUE(edit_synonym(doc, 1, Synonym{"inventory", "stuff"}));
    EXPECT_EQ(delete_synonym_question(doc.adventure, 1),
              (Notice{Icon::kQuestion, "", "Are you sure you wish to delete synonym for \"inventory\""}));
    EXPECT_TRUE(delete_synonym(doc, 0));
    EXPECT_EQ(doc.adventure.synonyms,
              (std::vector<Synonym>{Synonym{"inventory", "stuff"}, Synonym{"look", "look"}}));
    EXPECT_FALSE(delete_synonym(doc, 2));
    EXPECT_FALSE(edit_synonym(doc, -1, Synonym{}));
    EXPECT_TRUE(doc.modified);
}

}  // namespace
}  // namespace vortan::test
