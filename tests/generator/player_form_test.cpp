// The player dialog's rules: carrying limits as number and class, the
// lists of tasks and of objects to stand, sit or lie on, and what is stored.
#include <gtest/gtest.h>

#include "generator/choice_lists.h"
#include "generator/player_form.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

TEST(CarryLimits, NumberAndClassMakeTheStoredValue) {
    struct Row {
        int number;
        int cls;
        i16 code;
    };
    const Row rows[] = {
        {10, 2, 102},  // ten "Normal Sized" objects: the default
        {12, 3, 123},  // twelve "Large" ones
        {5, 3, 53},    // five "Heavy" ones
        {0, 0, 0},     {1, 4, 14}, {99, 4, 994}, {7, 0, 70},
    };
    for (const Row& row : rows) {
        const CarryLimit limit{row.number, row.cls};
        EXPECT_EQ(carry_limit_code(limit), row.code) << row.number << " " << row.cls;
        // Shown again as three digits: the first two the number, the last the class.
        EXPECT_EQ(carry_limit(row.code), limit) << row.code;
    }
    EXPECT_EQ(carry_limit_code(CarryLimit{150, 2}), 992);
    EXPECT_EQ(carry_limit(-4), (CarryLimit{0, 0}));
    EXPECT_EQ(carry_limit(109), (CarryLimit{10, 4}));  // no sixth class: the last choice
    EXPECT_EQ(carry_number_text("150"), "99");
    EXPECT_EQ(carry_number_text("12"), "12");
    EXPECT_EQ(carry_number_text("-3"), "0");
}

TEST(PlayerLists, TasksAndObjectsToBeOn) {
    Adventure adv = rich_adventure();
    EXPECT_EQ(task_choice_lines(adv, kNoTaskLine),
              (std::vector<std::string>{"- not selected -", "open door", "light lamp", "dig hole", "climb tree",
                                        "open blue box"}));
    adv.objects[kGreenBox].sit_lie = 1;  // sit or stand only
    const std::vector<std::string> sit_stand{"- the floor -", "a red box", "a green box", "a bench", "a blue box"};
    const std::vector<std::string> lie_on{"- the floor -", "a red box", "a bench", "a blue box"};
    EXPECT_EQ(on_object_lines(adv, 0), sit_stand);
    EXPECT_EQ(on_object_lines(adv, 1), sit_stand);
    EXPECT_EQ(on_object_lines(adv, 2), lie_on);
}

TEST(PlayerForm, OpensWithThePlayerAndStoresEveryChoice) {
    Document doc{rich_adventure()};
    Player& p = doc.adventure.player;
    p.name = "Max";
    p.posture = 2;
    p.on_object = 3;  // lying on the third lie-on object
    p.max_weight = 53;
    PlayerForm form = player_form(doc.adventure);
    EXPECT_EQ(form.name, "Max");
    EXPECT_EQ(form.posture, 2);
    EXPECT_EQ(on_object_lines(doc.adventure, form.posture)[static_cast<size_t>(form.on_object)], "a bench");
    EXPECT_EQ(form.max_size, (CarryLimit{10, 2}));
    EXPECT_EQ(form.max_weight, (CarryLimit{5, 3}));

    form.name = "Alex";
    form.prompt_name = true;
    form.description = "Tall\r\nand thin.";
    form.alt_task = 2;
    form.alt_desc = "Muddy.";
    form.posture = 1;
    form.on_object = 2;  // sitting on the green box
    form.gender = 2;
    form.max_size = CarryLimit{12, 3};
    form.max_weight = CarryLimit{5, 3};
    form.stamina = 20;
    form.attack = 7;
    form.defense = 4;
    store_player(doc, form);
    EXPECT_EQ(p.name, "Alex");
    EXPECT_EQ(p.prompt_name, 1);
    EXPECT_EQ(p.description, "Talland thin.");
    EXPECT_EQ(p.alt_task, 2);
    EXPECT_EQ(p.alt_desc, "Muddy.");
    EXPECT_EQ(p.posture, 1);
    EXPECT_EQ(p.on_object, 2);
    EXPECT_EQ(p.gender, 2);
    EXPECT_EQ(p.max_size, 123);
    EXPECT_EQ(p.max_weight, 53);
    EXPECT_EQ(p.stamina, 20);
    EXPECT_EQ(p.attack, 7);
    EXPECT_EQ(p.defense, 4);
    EXPECT_TRUE(doc.modified);
}

TEST(PlayerForm, BattleValuesStayWhileTheBattleSystemIsOff) {
    Document doc;
    doc.adventure.player.stamina = 9;
    PlayerForm form = player_form(doc.adventure);
    form.stamina = 50;
    form.attack = 50;
    form.defense = 50;
    store_player(doc, form);
    EXPECT_EQ(doc.adventure.player.stamina, 9);
    EXPECT_EQ(doc.adventure.player.attack, 0);
    EXPECT_EQ(doc.adventure.player.defense, 0);
    EXPECT_EQ(battle_value_text("99999"), "32767");
    EXPECT_EQ(battle_value_text("-"), "-");
}

TEST(PlayerForm, ChoicesThatNameNothingFallBackToNone) {
    Document doc;  // no tasks, no objects
    doc.adventure.player.alt_task = 4;
    doc.adventure.player.on_object = 2;
    PlayerForm form = player_form(doc.adventure);
    EXPECT_EQ(form.alt_task, 0);
    EXPECT_EQ(form.on_object, 0);
    form.alt_task = 3;
    form.on_object = 1;
    store_player(doc, form);
    EXPECT_EQ(doc.adventure.player.alt_task, 0);
    EXPECT_EQ(doc.adventure.player.on_object, 0);
}

}  // namespace
}  // namespace vortan::test
