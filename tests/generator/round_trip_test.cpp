// After every kind of structural change the edited adventure passes the
// file's reference checks, is written and read back unchanged, and loads in
// the Runner, where everything the change did not involve plays as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "generator/editing.h"
#include "model/taf_body.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

namespace fs = std::filesystem;

// Answers every prompt with no value, so the opens below get neither a password nor a version.
class NoPrompts : public OpenPrompts {
public:
    std::optional<std::string> password() override { return std::nullopt; }
    std::optional<std::string> input_version(const std::string&) override { return std::nullopt; }
};

// The name is both the gtest parameter name and part of the temporary folder, so it must be unique
// and made only of letters, digits and underscores.
struct Change {
    std::string name;
    std::function<void(Document&)> apply;
};

// An ASSERT inside a lambda returns only from that lambda, so the test checks HasFatalFailure
// after applying a change.
std::vector<Change> changes() {
    return {
        {"delete_room_cellar", [](Document& d) { ASSERT_TRUE(delete_room(d, kCellar)); }},
        {"delete_object_green_box", [](Document& d) { ASSERT_TRUE(delete_object(d, kGreenBox)); }},
        {"delete_object_vase", [](Document& d) { ASSERT_TRUE(delete_object(d, kVase)); }},
        {"delete_task_dig_hole", [](Document& d) { ASSERT_TRUE(delete_task(d, 2)); }},
        {"delete_event_thunder", [](Document& d) { ASSERT_TRUE(delete_event(d, 1)); }},
        {"delete_character_bob", [](Document& d) { ASSERT_TRUE(delete_character(d, 1)); }},
        {"delete_variable_bananas", [](Document& d) { ASSERT_TRUE(delete_variable(d, 1)); }},
        {"delete_group_cellars", [](Document& d) { ASSERT_TRUE(delete_room_group(d, 1)); }},
        {"insert_task", [](Document& d) { ASSERT_TRUE(insert_task(d, 0)); }},
        {"duplicate_task", [](Document& d) { ASSERT_TRUE(duplicate_task(d, 0)); }},
        {"green_box_becomes_static",
         [](Document& d) {
             Object box = d.adventure.objects[kGreenBox];
             // As the object editor leaves a static object.
             box.is_static = 1;
             box.wearable = 0;
             box.size = box.weight = 0;
             ASSERT_TRUE(edit_object(d, kGreenBox, box));
         }},
        {"coin_becomes_a_container",
         [](Document& d) {
             Object coin = d.adventure.objects[kCoin];
             coin.container = 1;
             coin.open_state = 5;
             ASSERT_TRUE(edit_object(d, kCoin, coin));
         }},
        {"add_room_with_group_exits",
         [](Document& d) {
             Room shed;
             shed.short_desc = "Shed";
             shed.exits[kNorth] = Exit{5 + 1 + 2, 0, 0};  // "Outside", as the editor lists it
             shed.exits[kWest] = Exit{kGarden, 0, 0};
             // Every return-exit question is answered Yes; the west exit to the Garden raises one,
             // since the Garden's east exit is empty.
             EXPECT_EQ(add_room(d, shed, [](const Notice&) { return true; }), 6);
         }},
        {"delete_then_add_rooms",
         [](Document& d) {
             ASSERT_TRUE(delete_room(d, kKitchen));
             // Once the Kitchen is gone the Attic is room 4, hence kAttic - 1; the Shed then
             // becomes room 4, after the Hall, the Cellar and the Garden.
             ASSERT_TRUE(delete_room(d, kAttic - 1));
             Room shed;
             shed.short_desc = "Shed";
             EXPECT_EQ(add_room(d, shed, nullptr), 4);
         }},
    };
}

// Lets gtest print a Change by its name in failure messages.
void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

template <class T>
int find(const std::vector<T>& table, const std::string& name, std::string T::*field) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].*field == name) return static_cast<int>(i);
    return -1;
}
int room_number(const Adventure& adv, const std::string& name) {
    // A missing room gives 0, which the ASSERT_GT checks below catch.
    return find(adv.rooms, name, &Room::short_desc) + 1;
}
int object_index(const Adventure& adv, const std::string& name) {
    return find(adv.objects, name, &Object::name);
}

// Play-form facts about the records that no change in the table removes.
void expect_plays_as_before(const Adventure& play) {
    const int hall = room_number(play, "Hall"), garden = room_number(play, "Garden");
    ASSERT_GT(hall, 0);
    ASSERT_GT(garden, 0);
    // The play form keeps start_room 0-based, so 1 is added to compare it with a room number.
    EXPECT_EQ(play.start_room + 1, hall) << "the player starts in the hall";
    EXPECT_EQ(play.room(hall).exits[kEast].dest, garden);
    EXPECT_EQ(play.room(garden).exits[kWest].dest, hall);
    // Group destinations are room count + 1 + group index, so this yields the group index whatever
    // rooms a change removed.
    const int outside = play.room(garden).exits[kNorth].dest - play.room_count() - 1;
    ASSERT_GE(outside, 0);
    ASSERT_LT(outside, static_cast<int>(play.room_groups.size()));
    EXPECT_EQ(play.room_groups[static_cast<size_t>(outside)].name, "Outside");

    // In play form an object in a room holds the plain room number, while held and worn use
    // loc::kHeld and loc::kWorn.
    EXPECT_EQ(play.objects[static_cast<size_t>(object_index(play, "red box"))].location, hall);
    EXPECT_EQ(play.objects[static_cast<size_t>(object_index(play, "blue box"))].location, garden);
    EXPECT_EQ(play.objects[static_cast<size_t>(object_index(play, "coin"))].location, loc::kHeld);
    EXPECT_EQ(play.objects[static_cast<size_t>(object_index(play, "hat"))].location, loc::kWorn);
    const int alice = find(play.characters, "Alice", &Character::name);
    ASSERT_GE(alice, 0);
    EXPECT_EQ(play.characters[static_cast<size_t>(alice)].location, hall);
    EXPECT_EQ(play.characters[static_cast<size_t>(find(play.characters, "Carol", &Character::name))].location,
              garden);

    // "open blue box": each stored reference still decodes to its record.
    const Task* open = nullptr;
    for (const Task& task : play.tasks)
        if (task.commands[0] == "open blue box") open = &task;
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->restrictions.size(), 2u);
    const Restriction& where = open->restrictions[0];
    // Subjects decode as in rich_adventure: dynamic-object references subtract 3 before the
    // sublist lookup, the openable subject is used as it is, task numbers are 1-based and
    // character targets subtract 2.
    EXPECT_EQ(sublist_object(play, where.subject - 3, SubList::kDynamic), object_index(play, "blue box"));
    EXPECT_EQ(where.target, garden);
    const int door = open->restrictions[1].subject;
    ASSERT_GE(door, 1);
    EXPECT_EQ(play.tasks[static_cast<size_t>(door - 1)].commands[0], "open door");
    ASSERT_EQ(open->actions.size(), 2u);
    EXPECT_EQ(sublist_object(play, open->actions[0].subject, SubList::kOpenable), object_index(play, "blue box"));
    EXPECT_EQ(sublist_object(play, open->actions[1].subject - 3, SubList::kDynamic), object_index(play, "coin"));
    EXPECT_EQ(play.characters[static_cast<size_t>(open->actions[1].target - 2)].name, "Alice");
}

// Table by table and record by record, so that a failure names the record.
void expect_same(const Adventure& got, const Adventure& want) {
    // ASSERT_EQ on the sizes returns only from this lambda, so one table of the wrong size does
    // not stop the other tables being compared.
    auto tables = [](const char* what, const auto& a, const auto& b) {
        ASSERT_EQ(a.size(), b.size()) << what;
        for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == b[i]) << what << " " << i;
    };
    tables("room", got.rooms, want.rooms);
    tables("object", got.objects, want.objects);
    tables("task", got.tasks, want.tasks);
    tables("event", got.events, want.events);
    tables("character", got.characters, want.characters);
    tables("room group", got.room_groups, want.room_groups);
    tables("variable", got.variables, want.variables);
    EXPECT_TRUE(got.player == want.player) << "player";
    // The whole-adventure comparison comes last and covers fields outside the listed tables.
    EXPECT_TRUE(got == want) << "the Generator reads back what it edited";
}

class EditedAdventure : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        // The process id and the change name keep each instance's folder apart.
        dir_ = fs::temp_directory_path() /
               ("vortan_generator_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(EditedAdventure, IsConsistentSavesAndLoadsInTheRunner) {
    Document doc{rich_adventure()};
    GetParam().apply(doc);
    ASSERT_FALSE(HasFatalFailure());
    // check_stored_references reports a reference it rejects by throwing, so the edit must leave
    // none.
    ASSERT_NO_THROW(check_stored_references(doc.adventure));

    // The path has a blank in it, as authors' folders often do.
    const std::string path = (dir_ / "Edited adventure.taf").string();
    const SaveResult saved = save_adventure(path, doc.adventure, "        ");
    ASSERT_TRUE(saved.ok) << (saved.notice ? saved.notice->text : "");

    NoPrompts prompts;
    const EditLoad reopened = open_for_editing(path, prompts, "");
    ASSERT_TRUE(reopened.ok()) << (reopened.notice ? reopened.notice->text : "");
    Adventure expected = doc.adventure;
    // Saving stamps a save date that the read-back adventure carries, so the expectation takes it
    // from the save result.
    expected.save_date = saved.save_date;
    expect_same(reopened.adventure, expected);

    Adventure play;
    // load_for_play fills play in place; its third argument here is a function that returns a
    // constant.
    const PlayLoad loaded = load_for_play(path, play, [] { return 0.5; });
    ASSERT_TRUE(loaded.ok()) << (loaded.notice ? loaded.notice->text : "") << loaded.pane_text;
    expect_plays_as_before(play);
}

// The unedited adventure must meet the same play-form checks as every edited one.
TEST(EditedAdventure, TheUneditedAdventurePlaysAsExpectedToo) {
    const fs::path dir = fs::temp_directory_path() / ("vortan_generator_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "boxes.taf").string();
    ASSERT_TRUE(save_adventure(path, rich_adventure(), "        ").ok);
    Adventure play;
    ASSERT_TRUE(load_for_play(path, play, [] { return 0.5; }).ok());
    expect_plays_as_before(play);
    fs::remove_all(dir);
}

// Each Change becomes one instance, named by its name field.
INSTANTIATE_TEST_SUITE_P(EveryChange, EditedAdventure, ::testing::ValuesIn(changes()),
                         [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
}  // namespace vortan::test
