// Damaged, foreign and hostile files: each gives its message, nothing
// crashes, and the adventure already loaded stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "model/taf_reader.h"
#include "sample_adventure.h"
#include "taf_test_util.h"

namespace vortan::testing {
namespace {

namespace fs = std::filesystem;

// Replaces line `line` (0-based) of a plain body.
std::string with_line(const std::string& body, size_t line, const std::string& replacement) {
    size_t start = 0;
    for (size_t i = 0; i < line; ++i) start = body.find("\r\n", start) + 2;
    const size_t end = body.find("\r\n", start);
    // Keeps the CRLF that ended the replaced line. Continuing the example, end is 4, giving
    // "a\r\n" + replacement + "\r\nc\r\n".
    return body.substr(0, start) + replacement + body.substr(end);
}

// The 0-based line number of the first line equal to `text` after `from`.
size_t line_of(const std::string& body, const std::string& text, size_t from = 0) {
    size_t line = 0, start = 0;
    while (start < body.size()) {
        const size_t end = body.find("\r\n", start);
        // compare with a length checks the whole line against text, so a longer line that merely
        // begins with text does not match. Lines before from are skipped.
        if (line >= from && body.compare(start, end - start, text) == 0) return line;
        start = end + 2;
        ++line;
    }
    // A line that is not found fails the current test and returns 0, so the caller still gets an
    // in-range line.
    ADD_FAILURE() << "no line " << text;
    return 0;
}

class PlayLoadRefusal : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = make_sample_adventure();
        // The title differs from the one stored in the files, so a load that wrote into adv_ even
        // partly would fail the comparison in load.
        before_.title = "Already loaded";
        adv_ = before_;
    }
    // Loads scrambled `bytes` and checks the adventure was left alone.
    PlayLoad load(const std::string& bytes, const std::string& name = "game.taf") {
        PlayLoad result = load_for_play_from_bytes(name, bytes, adv_, fixed_random);
        // Every load made through this helper also checks that the refused or accepted load left
        // adv_ exactly as before_.
        EXPECT_TRUE(adv_ == before_) << "a failed load changed the adventure";
        return result;
    }
    void expect_corrupt(const PlayLoad& r) {
        // Every corrupt-file refusal carries the same warning notice, whatever part of the body
        // was damaged.
        EXPECT_EQ(r.status, PlayLoadStatus::kCorrupt);
        ASSERT_TRUE(r.notice.has_value());
        EXPECT_EQ(r.notice->text, "Error loading adventure.");
        EXPECT_EQ(r.notice->icon, Icon::kWarning);
    }
    Adventure before_, adv_;
};

TEST_F(PlayLoadRefusal, EveryTruncationOfAGoodFileIsRefused) {
    const std::string body = plain_body(make_sample_adventure());
    // Cut at every line end but the last, keeping a valid signature line so
    // that the body itself ends too early.
    const std::string signature = "    Tarn    \r\n";
    // The offset where the trailing signature begins, i.e. the end of the last body line.
    const size_t last_line = body.size() - signature.size();
    // Tries every body line end before the signature. Each prefix is given the signature back, so
    // only the body's early end can cause the refusal.
    for (size_t end = body.find("\r\n"); end + 2 < last_line; end = body.find("\r\n", end + 2)) {
        const PlayLoad r = load(scrambled(body.substr(0, end + 2) + signature));
        ASSERT_FALSE(r.ok()) << "cut after byte " << end;
        // Either status is accepted, depending on where the cut falls.
        ASSERT_TRUE(r.status == PlayLoadStatus::kCorrupt || r.status == PlayLoadStatus::kNoRooms)
            << "cut after byte " << end;
    }
    // Cut anywhere, the signature is lost: not an adventure, or corrupt.
    for (size_t end = 0; end < body.size(); end += 97) {
        const PlayLoad r = load(scrambled(body.substr(0, end)));
        ASSERT_FALSE(r.ok()) << end;
    }
}

TEST_F(PlayLoadRefusal, NumbersThatDoNotFitOrReferencesPastTheirTable) {
    const std::string body = plain_body(make_sample_adventure());
    // The line just before "Room 1" holds the room count.
    const size_t rooms_line = line_of(body, "Room 1") - 1;  // the room count
    const size_t coin_line = line_of(body, "  gold coin");
    // Lines of the coin from its name: alias, is_static, description,
    // location (+4), ..., size and weight (+12), parent (+13).
    const size_t coin_location = coin_line + 4;
    const size_t coin_parent = coin_line + 13;
    struct Case {
        const char* what;
        size_t line;
        std::string value;
    };
    // Each case swaps one line for a value its field cannot hold, either out of the field's range
    // or past the table it refers to.
    const Case cases[] = {
        {"a byte field of 300 (perspective)", line_of(body, "Eh?") + 1, "300"},
        {"a negative byte (show exits)", line_of(body, "Eh?") + 2, "-1"},
        {"an int16 field of 40000 (start room)", line_of(body, "**") + 1, "40000"},
        {"a start room past the last room", line_of(body, "**") + 1, "4"},
        {"a room count that is no number", rooms_line, "four"},
        {"an exit to a room group that does not exist", line_of(body, "Room 4") + 3, "7"},
        {"a container reference past the end", coin_parent, "1"},
        {"a size class of 5", coin_line + 12, "50"},
        {"an object in a room past the last", coin_location, "9"},
        {"a flag of 2 (is static)", coin_line + 2, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The body is rescrambled after the edit, so it passes the signature and container checks
        // and only the field checks can refuse it.
        expect_corrupt(load(scrambled(with_line(body, c.line, c.value))));
    }
}

TEST_F(PlayLoadRefusal, ReferencesCheckedAcrossTables) {
    struct Case {
        const char* what;
        void (*damage)(Adventure&);
    };
    const Case cases[] = {
        {"coin in the 2nd container of 1", [](Adventure& a) { a.objects[1].parent = 1; }},
        {"plate on the 2nd surface of 1", [](Adventure& a) { a.objects[7].parent = 1; }},
        {"ring held by character 3 of 2", [](Adventure& a) { a.objects[6].parent = 3; }},
        {"exit task 4 of 3", [](Adventure& a) { a.rooms[0].exits[2] = Exit{1, 4, 0}; }},
        {"exit task state 2", [](Adventure& a) { a.rooms[0].exits[2] = Exit{1, 1, 2}; }},
        {"player on the 2nd object to lie on", [](Adventure& a) { a.player.on_object = 2; }},
        {"player alternative task 9", [](Adventure& a) { a.player.alt_task = 9; }},
        {"darkness object 7 of 6 dynamic", [](Adventure& a) { a.rooms[0].cond_object = 7; }},
        {"darkness wearable 2 of 1", [](Adventure& a) { a.rooms[1].cond_object = 2; }},
        {"task shows room 5", [](Adventure& a) { a.tasks[0].show_room = 5; }},
        {"event moves object 9", [](Adventure& a) { a.events[0].move_object[0] = 9; }},
        {"event moves to room 5 (dest 7)", [](Adventure& a) { a.events[0].move_dest[0] = 7; }},
        {"event resumes on task 4", [](Adventure& a) { a.events[0].resume_task = 5; }},
        {"character in room 5", [](Adventure& a) { a.characters[0].location = 5; }},
        {"walk step to room 5", [](Adventure& a) { a.characters[0].walks[0].steps[0].dest = 6; }},
        {"walk meets dynamic object 7", [](Adventure& a) { a.characters[0].walks[0].meet_object = 7; }},
        {"topic task 4", [](Adventure& a) { a.characters[0].topics[0].task = 4; }},
        {"restriction on task 4 of 3", [](Adventure& a) { a.tasks[0].restrictions[2].subject = 4; }},
        {"restriction on character 3 of 2", [](Adventure& a) { a.tasks[0].restrictions[3].subject = 4; }},
        {"restriction on the 3rd openable of 2", [](Adventure& a) { a.tasks[1].restrictions[1].subject = 3; }},
        {"restriction on variable 3 of 2", [](Adventure& a) { a.tasks[0].restrictions[4].target = 3; }},
        {"action to room group 3 of 2", [](Adventure& a) { a.tasks[0].actions[0] = {0, 4, 1, 2, 0, ""}; }},
        {"action into container 2 of 1", [](Adventure& a) { a.tasks[0].actions[0] = {0, 4, 2, 1, 0, ""}; }},
        {"action moves the player to room 5", [](Adventure& a) { a.tasks[0].actions[1].target = 4; }},
        {"action on variable 3 of 2", [](Adventure& a) { a.tasks[2].actions[3].subject = 2; }},
        {"battle option for character 3 of 2", [](Adventure& a) { a.tasks[0].actions[6].relation = 4; }},
        {"size class 5", [](Adventure& a) { a.objects[0].size = 5; }},
        {"capacity of class 7", [](Adventure& a) { a.objects[0].capacity = 17; }},
        {"maximum size of class 9", [](Adventure& a) { a.player.max_size = 109; }},
        {"speed 5", [](Adventure& a) { a.characters[0].speed = 5; }},
        {"the box inside itself", [](Adventure& a) { a.objects[0].location = 2; }},
        {"a container weight past 32767",
         [](Adventure& a) {
             // Appends five hundred copies of the second object, each with weight set to 4. The
             // case's label names the total-weight limit these copies push past.
             for (int i = 0; i < 500; ++i) {
                 Object o = a.objects[1];  // a coin of weight 1... made heavy
                 o.weight = 4;
                 a.objects.push_back(o);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh sample for each case, so one case's damage never carries into the next.
        Adventure damaged = make_sample_adventure();
        c.damage(damaged);
        // file_bytes writes the damaged adventure as a whole file that otherwise loads, so only
        // the cross-table check can refuse it.
        expect_corrupt(load(file_bytes(damaged)));
    }
}

TEST_F(PlayLoadRefusal, ContainerAndSignatureAndVersionMessages) {
    const std::string good = plain_body(make_sample_adventure());
    struct Case {
        const char* what;
        std::string name, bytes;
        PlayLoadStatus status;
        Notice notice;
        std::string pane;
    };
    // A fixed seed makes the noise the same bytes on every run.
    std::mt19937 random_bytes(20261212);
    std::string noise(5000, '\0');
    for (char& c : noise) c = static_cast<char>(random_bytes() & 0xFF);
    std::string wrong_signature = good;
    // Ten bytes from the end is where Tarn starts within the 14-byte signature line, so these four
    // bytes become Tarm.
    wrong_signature.replace(wrong_signature.size() - 10, 4, "Tarm");

    const Notice not_adventure{Icon::kWarning, "", "Error - Not an Adventure file."};
    // The extension is checked before the content, so a good body named .bak still gives kNotTaf.
    // Files that are empty, too short, noise, wrongly signed or left unscrambled all give the same
    // Not an Adventure notice. A first line that is not Version 3.90 gives kWrongVersion, with the
    // version text taken from that line.
    const Case cases[] = {
        {"a name not ending in .taf", "game.bak", scrambled(good), PlayLoadStatus::kNotTaf,
         {Icon::kError, "Error opening adventure", "Not a *.taf file"}, ""},
        {"an empty file", "game.taf", "", PlayLoadStatus::kNotAdventure, not_adventure, ""},
        {"shorter than a signature", "game.taf", scrambled("    Tarn    \r"), PlayLoadStatus::kNotAdventure,
         not_adventure, ""},
        {"random bytes", "game.taf", noise, PlayLoadStatus::kNotAdventure, not_adventure, ""},
        {"a wrong signature", "game.taf", scrambled(wrong_signature), PlayLoadStatus::kNotAdventure,
         not_adventure, ""},
        {"a plain, unscrambled file", "game.taf", good, PlayLoadStatus::kNotAdventure, not_adventure, ""},
        {"version 3.80", "game.taf", scrambled(with_line(good, 0, "Version 3.80")),
         PlayLoadStatus::kWrongVersion,
         {Icon::kWarning, "Incorrect version",
          "This Adventure file is Version 3.80.  You will need to convert it with VORTAN Generator 3.90."},
         " Incorrect version.\n"},
        {"version 3.95", "game.taf", scrambled(with_line(good, 0, "Version 3.95")),
         PlayLoadStatus::kWrongVersion,
         {Icon::kWarning, "Incorrect version",
          "This Adventure file (3.95) is a greater version than 3.90 .  You will need to upgrade to a newer "
          "version of VORTAN Runner."},
         " Incorrect version.\n"},
        {"no version line", "game.taf", scrambled(with_line(good, 0, "Hello")), PlayLoadStatus::kWrongVersion,
         {Icon::kWarning, "Incorrect version",
          "This Adventure file is Version .  You will need to convert it with VORTAN Generator 3.90."},
         " Incorrect version.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayLoad r = load(c.bytes, c.name);
        EXPECT_EQ(r.status, c.status);
        ASSERT_TRUE(r.notice.has_value());
        EXPECT_EQ(*r.notice, c.notice);
        // Only the version refusals write to the pane. All other cases expect it empty.
        EXPECT_EQ(r.pane_text, c.pane);
    }
}

TEST_F(PlayLoadRefusal, AnAdventureWithoutRoomsIsAborted) {
    // A default Adventure has no rooms, yet file_bytes still produces a file that passes the
    // earlier checks.
    Adventure empty;
    const PlayLoad r = load(file_bytes(empty));
    EXPECT_EQ(r.status, PlayLoadStatus::kNoRooms);
    ASSERT_TRUE(r.notice.has_value());
    EXPECT_EQ(*r.notice, (Notice{Icon::kWarning, "VORTAN Runner",
                                 "This adventure doesn't have any rooms!  Aborting load."}));
    EXPECT_EQ(r.pane_text, " Aborted.\n");
}

// Adds an extra line between the full body and a second signature.
TEST_F(PlayLoadRefusal, LinesAfterTheSignatureAreRefused) {
    // The last 14 bytes still hold a signature, so only the body can tell.
    expect_corrupt(load(scrambled(plain_body(make_sample_adventure()) + "extra\r\n    Tarn    \r\n")));
}

TEST(PlayLoadFile, UpperCaseExtensionLoadsAndMissingFilesAreReported) {
    const fs::path dir = fs::temp_directory_path() / "vortan_play_load_file";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The upper-case extension and the space in the name must not stop the load.
    const fs::path game = dir / "My Game.TAF";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the load.
    std::ofstream(game, std::ios::binary) << file_bytes(make_sample_adventure());

    Adventure adv;
    const PlayLoad loaded = load_for_play(game.string(), adv, fixed_random);
    EXPECT_TRUE(loaded.ok());
    EXPECT_EQ(adv.title, "The Sample");

    const std::string missing = (dir / "none.taf").string();
    const PlayLoad r = load_for_play(missing, adv, fixed_random);
    EXPECT_EQ(r.status, PlayLoadStatus::kNotFound);
    ASSERT_TRUE(r.notice.has_value());
    // The not-found notice names the full path given, and adv keeps the adventure loaded just
    // before.
    EXPECT_EQ(*r.notice, (Notice{Icon::kWarning, "File not found", "Adventure " + missing + " not found"}));
    EXPECT_EQ(adv.title, "The Sample");

    // Nothing is created at this path, so this load must fail too.
    const PlayLoad folder = load_for_play((dir / "folder.taf").string(), adv, fixed_random);
    EXPECT_FALSE(folder.ok());
    fs::remove_all(dir);
}

TEST(PlayLoadFile, ReadsAFileInAReadOnlyFolderWithoutWritingBesideIt) {
    const fs::path dir = fs::temp_directory_path() / "vortan_play_read_only";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path game = dir / "game.taf";
    std::ofstream(game, std::ios::binary) << file_bytes(make_sample_adventure());
    // Leaving the folder without write permission means any attempt to create a file beside the
    // game would fail.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    Adventure adv;
    EXPECT_TRUE(load_for_play(game.string(), adv, fixed_random).ok());
    // Write permission is restored first, so the listing below and the cleanup can run.
    fs::permissions(dir, fs::perms::owner_all);
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u);  // no unscrambled copy was left beside it
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vortan::testing
