// The task dialog's rules: command entry through the cursors, the room
// described afterwards, one-paragraph messages, number boxes, and a task
// filled into the form and stored back.
#include <gtest/gtest.h>

#include "generator/choice_form.h"
#include "generator/task_form.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Each edited() call replaces the text of the slot under the cursor, and next() moves the cursor
// on by one; shown() gives the text the list displays, stored() the text the task keeps.
TEST(CommandEntry, EnterMovesToTheNextSlotAndBlanksAreStoredEmpty) {
    CommandList list;
    // Typing "open %object%" a character at a time, then Enter; then a
    // second command with a variable reference.
    std::string typed;
    // The whole text so far is passed on each keystroke, as an edit box reports it: "o", "op", and
    // so on up to "open %object%".
    for (char c : std::string("open %object%")) list.edited(typed += c);
    list.next();
    list.edited("pay %number% to %character%");
    list.next();
    EXPECT_EQ(list.cursor(), 2);
    EXPECT_EQ(list.shown(0), "open %object%");
    EXPECT_EQ(list.shown(1), "pay %number% to %character%");
    // Slots that were never typed into display the placeholder kBlankCommand but are stored as
    // empty strings below.
    for (int i = 2; i < kMaxPatterns; ++i) EXPECT_EQ(list.shown(i), kBlankCommand) << i;
    const auto stored = list.stored();
    EXPECT_EQ(stored[0], "open %object%");
    EXPECT_EQ(stored[1], "pay %number% to %character%");
    for (int i = 2; i < kMaxPatterns; ++i) EXPECT_EQ(stored[static_cast<size_t>(i)], "") << i;
}

// next() on the final slot leaves the cursor there, so further typing keeps overwriting that slot.
TEST(CommandEntry, TheCursorStaysOnTheLastSlot) {
    CommandList list;
    list.choose(kMaxPatterns - 1);
    list.edited("last");
    list.next();
    EXPECT_EQ(list.cursor(), kMaxPatterns - 1);
    list.edited("again");
    EXPECT_EQ(list.stored()[kMaxPatterns - 1], "again");
    // Choices outside the list are ignored.
    list.choose(kMaxPatterns);
    list.choose(-1);
    EXPECT_EQ(list.cursor(), kMaxPatterns - 1);
}

// A list built from stored commands starts with the cursor on slot 0 and shows empty slots as the
// placeholder; choose() moves the cursor so that the next edit replaces that slot.
TEST(CommandEntry, ChoosingAnEntryRetypesIt) {
    std::array<std::string, kMaxPatterns> commands{};
    commands[0] = "push button";
    commands[3] = "press button";
    CommandList list(commands);
    EXPECT_EQ(list.cursor(), 0);
    EXPECT_EQ(list.shown(1), kBlankCommand);
    list.choose(3);
    list.edited("press the button");
    list.choose(1);
    list.edited("");  // emptied again: stays blank
    EXPECT_EQ(list.stored()[3], "press the button");
    EXPECT_EQ(list.stored()[1], "");
    EXPECT_EQ(list.stored()[0], "push button");
    // The words "-blank-" typed into a slot count as a blank slot.
    list.edited(kBlankCommand);
    EXPECT_EQ(list.stored()[1], "");
    // A pasted line break does not survive in a command.
    list.edited("push\r\nbutton");
    // Carriage return and line feed are dropped rather than turned into a space, so the two words
    // join.
    EXPECT_EQ(list.stored()[1], "pushbutton");
}

// The first line stands for no room, and the rooms' short descriptions follow in the adventure's
// order.
TEST(RoomsList, TheRoomDescribedAfterwards) {
    const Adventure adv = rich_adventure();
    EXPECT_EQ(show_room_lines(adv),
              (std::vector<std::string>{"- No room -", "Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
}

// From the rows: an optional leading minus and the digits after it are kept up to the first other
// character ("12abc" gives "12", "3.5" gives "3"). A lone minus stays shown but stores 0. No
// digits, an empty box or "--3" become "0". A plus sign and leading zeros vanish, and values are
// clamped to plus or minus 999999999.
TEST(NumberBoxes, StayCanonicalAsTheyAreTyped) {
    const struct {
        const char* typed;
        const char* shown;
        i32 stored;
    } rows[] = {
        {"12abc", "12", 12},   {"-", "-", 0},           {"-5", "-5", -5},     {"abc", "0", 0},
        {"", "0", 0},          {"05", "5", 5},          {"+7", "7", 7},       {"--3", "0", 0},
        {"1234567890", "999999999", 999999999},         {"-99999999999999999999", "-999999999", -999999999},
        {"3.5", "3", 3},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(box_number_text(row.typed), row.shown) << row.typed;
        // The stored value is read from the shown text, as the box holds it after each keystroke.
        EXPECT_EQ(box_number_value(box_number_text(row.typed)), row.stored) << row.typed;
    }
}

TEST(TaskFormTest, ANewTaskIsEmpty) {
    const Adventure adv = rich_adventure();
    const TaskForm form = TaskForm::for_new(adv);
    Task expected;
    // A new task has one zero room flag per room and otherwise the default Task values.
    expected.rooms.assign(static_cast<size_t>(adv.room_count()), 0);
    EXPECT_EQ(form.stored(), expected);
    EXPECT_EQ(form.commands.cursor(), 0);
    EXPECT_EQ(form.show_room, 0);
}

// Fields beyond the fixture task are set so that each form field carries a value; for_edit
// followed by stored() must give back an equal Task.
TEST(TaskFormTest, ATaskComesBackAsItWent) {
    const Adventure adv = rich_adventure();
    Task task = adv.tasks[4];
    // Slot 1 is left empty between two reverse commands, so gaps must survive the trip.
    task.reverse_commands[0] = "close blue box";
    task.reverse_commands[2] = "shut blue box";
    task.reversible = 1;
    task.repeatable = 1;
    task.reverse_msg = "Closed.";
    task.repeat_msg = "Again?";
    task.extra_msg = "Extra.";
    task.show_room = kGarden;
    task.hint_question = "How?";
    task.hint_subtle = "Think.";
    task.hint_sledgehammer = "Open it.";
    task.sound = "creak.wav##";
    task.picture = "box.jpg";
    // Five flags, one for each room listed in the RoomsList test.
    task.rooms = {1, 0, 1, 0, 1};
    EXPECT_EQ(TaskForm::for_edit(adv, task).stored(), task);
}

// Line breaks typed into any message or hint are removed with no space put in their place.
TEST(TaskFormTest, MessagesAreStoredAsOneParagraph) {
    const Adventure adv = rich_adventure();
    TaskForm form = TaskForm::for_new(adv);
    form.completion_msg = "One\r\ntwo";
    form.extra_msg = "three\r\nfour";
    form.reverse_msg = "five\r\nsix";
    form.repeat_msg = "seven\r\neight";
    form.hint_subtle = "nine\r\nten";
    form.hint_sledgehammer = "eleven\r\ntwelve";
    const Task task = form.stored();
    EXPECT_EQ(task.completion_msg, "Onetwo");
    EXPECT_EQ(task.extra_msg, "threefour");
    EXPECT_EQ(task.reverse_msg, "fivesix");
    EXPECT_EQ(task.repeat_msg, "seveneight");
    EXPECT_EQ(task.hint_subtle, "nineten");
    EXPECT_EQ(task.hint_sledgehammer, "eleventwelve");
}

// promote() swaps an entry with the one above it and returns its new index, and relegate() swaps
// it with the one below. Both return -1 and leave the list alone for the first, the last or an
// out-of-range index. For example, promote(list, 2) on {1,2,3} gives {1,3,2} and returns 1.
TEST(TaskFormTest, RestrictionsMoveUpAndDown) {
    std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(promote(list, 0), -1);  // the first cannot go up
    EXPECT_EQ(relegate(list, 2), -1);  // the last cannot go down
    EXPECT_EQ(promote(list, 2), 1);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(relegate(list, 0), 1);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(promote(list, 5), -1);
    EXPECT_EQ(relegate(list, -1), -1);
}

TEST(TaskFormTest, TheHelpBox) {
    const Notice help = task_help_notice();
    EXPECT_EQ(help.title, "Adding Tasks");
    EXPECT_EQ(help.icon, Icon::kInformation);
    // A find result of 0 means the help text begins with this line.
    EXPECT_EQ(help.text.find("You can add up to 25 different commands.\n"), 0u);
    EXPECT_NE(help.text.find("All commands entered here will supersede any standard command (eg. \"north\")."),
              std::string::npos);
    EXPECT_NE(help.text.find("To require a referenced object, type \"%object%\" in place of the object."),
              std::string::npos);
    EXPECT_NE(help.text.find("\n\nOther reference keywords; \n%character%, %player%, %[t_]number%, "
                             "%[t_]<variable>%, %himher%, %heshe%, %theobject%"),
              std::string::npos);
}

}  // namespace
}  // namespace vortan::test
