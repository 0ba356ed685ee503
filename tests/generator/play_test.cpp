// The edited adventure, saved and loaded by the Runner, plays exactly as the
// original where the changed record was not involved: starting in each room
// the change leaves, the same commands give the same transcript (room views
// with their objects, characters, events and exits, and the replies).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "generator/editing.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"
#include "rich_adventure.h"
#include "runner/engine_harness.h"

namespace vortan::test {
namespace {

namespace fs = std::filesystem;

// Opening the blue box names an object, a room, a task and a character in
// its restrictions and actions.
const char* const kCommands[] = {"look", "inventory", "open blue box", "open door", "open blue box",
                                 "look", "x blue box", "x alice", "x statue", "examine hat"};
// Rooms that no change in the table involves (the kitchen leads down to the
// cellar, which one change deletes).
const char* const kStartRooms[] = {"Hall", "Garden", "Attic"};

struct Change {
    std::string name;
    std::function<void(Document&)> apply;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

std::vector<Change> changes() {
    return {
        {"delete_room_cellar", [](Document& d) { ASSERT_TRUE(delete_room(d, kCellar)); }},
        {"delete_object_green_box", [](Document& d) { ASSERT_TRUE(delete_object(d, kGreenBox)); }},
        {"delete_object_vase", [](Document& d) { ASSERT_TRUE(delete_object(d, kVase)); }},
        {"delete_task_dig_hole", [](Document& d) { ASSERT_TRUE(delete_task(d, 2)); }},
        {"delete_character_bob", [](Document& d) { ASSERT_TRUE(delete_character(d, 1)); }},
        {"delete_variable_bananas", [](Document& d) { ASSERT_TRUE(delete_variable(d, 1)); }},
        {"delete_group_cellars", [](Document& d) { ASSERT_TRUE(delete_room_group(d, 1)); }},
        {"insert_task_before_dig_hole", [](Document& d) { ASSERT_TRUE(insert_task(d, 2)); }},
        {"add_room", [](Document& d) {
             Room shed;
             shed.short_desc = "Shed";
             shed.exits[kNorth] = Exit{5 + 1 + 2, 0, 0};
             EXPECT_EQ(add_room(d, shed, nullptr), 6);
         }},
    };
}

class PlaysAsBefore : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vortan_generator_play_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // For each start room: saves the adventure, loads it in the Runner,
    // and plays the commands.
    std::string transcript(Adventure adv, const std::string& file) {
        adv.show_exits = 1;
        std::string shown;
        for (const char* room : kStartRooms) {
            int number = 0;
            for (int r = 1; r <= adv.room_count(); ++r)
                if (adv.room(r).short_desc == room) number = r;
            EXPECT_GT(number, 0) << room;
            adv.start_room = static_cast<i16>(number - 1);
            shown += "[" + std::string(room) + "]\n" + play(adv, (dir_ / file).string());
        }
        return shown;
    }

    std::string play(const Adventure& adv, const std::string& path) {
        const SaveResult saved = save_adventure(path, adv, "        ");
        EXPECT_TRUE(saved.ok) << (saved.notice ? saved.notice->text : "");
        testing::RecordingFrontEnd front;
        runner::Engine engine(front, {}, load_for_play);
        EXPECT_TRUE(engine.open_adventure(path)) << front.log;
        std::string shown = front.log;
        for (const char* command : kCommands) {
            const size_t mark = front.runs.size();
            engine.enter(command);
            shown += std::string("> ") + command + "\n";
            for (size_t i = mark; i < front.runs.size(); ++i)
                if (!front.runs[i].echo) shown += front.runs[i].text;
        }
        testing::replace_all(shown, "\r\n", "\n");
        return shown;
    }

    fs::path dir_;
};

TEST_P(PlaysAsBefore, TheSameCommandsGiveTheSameTranscript) {
    const std::string before = transcript(rich_adventure(), "Before edit.taf");
    // The room views show what the original holds.
    EXPECT_NE(before.find("A wide hall."), std::string::npos) << before;
    EXPECT_NE(before.find("blue box"), std::string::npos) << before;
    EXPECT_NE(before.find("Alice stands here."), std::string::npos) << before;

    Document doc{rich_adventure()};
    GetParam().apply(doc);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(transcript(doc.adventure, "After edit.taf"), before);
}

INSTANTIATE_TEST_SUITE_P(EveryChange, PlaysAsBefore, ::testing::ValuesIn(changes()),
                         [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
}  // namespace vortan::test
