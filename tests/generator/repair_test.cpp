// Opening an adventure whose references name missing records: the Runner
// refuses it; the Generator opens it, tells what is broken once, and saves
// only consistent references, telling what it cleared.
#include <gtest/gtest.h>

#include "file_session_fixture.h"
#include "model/taf_body.h"
#include "model/taf_reader.h"
#include "runner_transcript.h"

namespace vortan::test {
namespace {

class Repair : public FileSessionTest {
protected:
    // The rich adventure with three broken references, written as it stands.
    void write_broken(const std::string& name) {
        Adventure adv = rich_adventure();
        adv.room(kHall).exits[kWest] = Exit{12, 0, 0};
        adv.tasks[4].restrictions[1].subject = 8;
        adv.characters[1].location = 9;
        ASSERT_TRUE(save_adventure(path(name), adv, kNoPassword).ok);
    }

    static PlayLoadStatus play_status(const std::string& file) {
        Adventure adv;
        return load_for_play(file, adv, [] { return 0.5; }).status;
    }
};

TEST_F(Repair, TheRunnerRefusesABrokenFileThatTheGeneratorOpens) {
    write_broken("broken.taf");
    EXPECT_EQ(play_status(path("broken.taf")), PlayLoadStatus::kCorrupt);

    ASSERT_TRUE(session_.open_path(path("broken.taf"), ui_));
    ASSERT_EQ(ui_.told.size(), 1u) << "the list is shown once";
    const Notice& told = ui_.told[0];
    EXPECT_EQ(told.icon, Icon::kWarning);
    EXPECT_NE(told.text.find("Room 1 \"Hall\", West exit destination: 12 names no room or room group"),
              std::string::npos)
        << told.text;
    EXPECT_NE(told.text.find("Task 5 \"open blue box\", restriction 2 task: 8 names no task"), std::string::npos);
    EXPECT_NE(told.text.find("Character 2 \"Bob\", location: 9 names no room"), std::string::npos);
    // The records are as the file holds them until the author mends them or saves.
    EXPECT_EQ(session_.adventure().room(kHall).exits[kWest].dest, 12);
    EXPECT_TRUE(session_.modified()) << "saving will change the file";
}

TEST_F(Repair, SavingClearsWhatIsStillBrokenAndTellsWhat) {
    write_broken("broken.taf");
    ASSERT_TRUE(session_.open_path(path("broken.taf"), ui_));
    // The author mends one of them: Bob goes to the cellar.
    session_.adventure().characters[1].location = kCellar;
    ui_.told.clear();
    ASSERT_TRUE(session_.save(ui_));
    ASSERT_EQ(ui_.told.size(), 1u);
    EXPECT_EQ(ui_.told[0].title, "Save Adventure");
    EXPECT_NE(ui_.told[0].text.find("West exit destination: 12"), std::string::npos) << ui_.told[0].text;
    EXPECT_NE(ui_.told[0].text.find("restriction 2 task: 8"), std::string::npos);
    EXPECT_EQ(ui_.told[0].text.find("Bob"), std::string::npos) << "what was mended is not listed";

    // What was written is consistent, and the Runner plays it.
    EXPECT_TRUE(find_dangling_references(session_.adventure()).empty());
    EXPECT_EQ(play_status(path("broken.taf")), PlayLoadStatus::kLoaded);
    const RunnerTranscript played = play_in_runner(path("broken.taf"), {"west"});
    ASSERT_TRUE(played.loaded) << played.start;
    EXPECT_NE(played.replies[0].find("can't go"), std::string::npos) << played.replies[0];

    // Opening it again finds nothing to tell, and a second save clears nothing.
    FileSession again;
    ScriptedUi quiet;
    ASSERT_TRUE(again.open_path(path("broken.taf"), quiet));
    EXPECT_TRUE(quiet.told.empty());
    EXPECT_FALSE(again.modified());
    again.set_modified();
    ASSERT_TRUE(again.save(quiet));
    EXPECT_TRUE(quiet.told.empty());
}

TEST_F(Repair, AFileWithABadCodeIsStillRefused) {
    Adventure adv = rich_adventure();
    adv.objects[kCoin].hit_method = 9;  // no such method: a damaged file, not a broken reference
    ASSERT_TRUE(save_adventure(path("bad.taf"), adv, kNoPassword).ok);
    EXPECT_FALSE(session_.open_path(path("bad.taf"), ui_));
    ASSERT_EQ(ui_.told.size(), 1u);
    EXPECT_EQ(ui_.told[0].text.rfind("Error opening adventure file - Check the file is not corrupt.", 0), 0u);
}

}  // namespace
}  // namespace vortan::test
