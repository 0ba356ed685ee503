// Restoring files that are not sound saved games of this adventure: each
// gives its result and message, and the game is left exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "model/line_io.h"
#include "model/saved_game.h"
#include "model/scrambler.h"
#include "saved_game_fixture.h"

namespace vortan::testing {
namespace {

using Lines = std::vector<std::string>;

// Splits text into lines with LineReader, stopping when at_end reports the end. Empty text gives
// no lines.
Lines split(const std::string& plain) {
    Lines lines;
    LineReader in(plain);
    while (!in.at_end()) lines.push_back(in.text());
    return lines;
}

// Ends every line with CR LF, the last one included, so join(split(x)) rebuilds CR-LF text. An
// empty list gives an empty string.
std::string join(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// Where the records of a saved game begin, from the table's layout.
struct Layout {
    // Computes the index of each record's first line from the adventure's counts. With battles on,
    // seven extra lines come before the visited flags.
    const Adventure& adv;
    size_t battles() const { return adv.battles_enabled ? 7 : 0; }
    size_t player() const { return 7; }
    // Gives 15 without battles and 22 with them.
    size_t visited() const { return 15 + battles(); }
    size_t object(size_t i) const {
        size_t line = visited() + adv.rooms.size();
        // One flag line per room comes first. Then each earlier object takes 3 lines, or 4 if it
        // has an open state. With battles, four rooms and a first object that has an open state,
        // object(1) is 22+4+4 = 30.
        for (size_t j = 0; j < i; ++j) line += adv.objects[j].open_state ? 4 : 3;
        return line;
    }
    // Tasks take 2 lines each and events 4. Characters take 11 with battles, otherwise 2.
    // Variables take 1. Past the last variable come the turn count and then the weights marker.
    size_t task(size_t t) const { return object(adv.objects.size()) + 2 * t; }
    size_t event(size_t e) const { return task(adv.tasks.size()) + 4 * e; }
    size_t character(size_t c) const {
        return event(adv.events.size()) + c * (adv.battles_enabled ? 11 : 2);
    }
    size_t variable(size_t v) const { return character(adv.characters.size()) + v; }
};

// `file` builds the plain text of the broken save. The loop scrambles it before restoring.
// `status` and `failure` are the expected outcome.
struct FaultCase {
    const char* name;
    std::function<std::string(const Lines&, const Layout&)> file;  // plain text
    RestoreStatus status;
    RestoreFailure failure;
};

// Returns a case builder that copies the lines and replaces the one at where(layout). It captures
// by value, so it stays valid after this returns. `.at` throws if the index is past the end.
std::function<std::string(const Lines&, const Layout&)> set_line(
    std::function<size_t(const Layout&)> where, std::string value) {
    return [=](const Lines& lines, const Layout& at) {
        Lines changed = lines;
        changed.at(where(at)) = value;
        return join(changed);
    };
}

TEST(SavedGameFaults, EachFaultGivesItsResultAndChangesNothing) {
    const Adventure saved = sample_game();  // the game in the file
    const Lines lines = split(saved_game_text(saved, 42));
    const Layout base{saved};
    // The coin's first record line, which holds its location. The cases below put the parent at +2
    // and the open state at +3.
    const size_t coin = base.object(kCoin);

    // The fixed indices 1, 3 and 5 are header counts. A different valid count at 1 or 5 gives
    // kAdventureChanged, while a word at 3 gives kDamaged.
    const std::vector<FaultCase> cases = {
        {"empty file", [](const Lines&, const Layout&) { return std::string(); },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"title only", [](const Lines& l, const Layout&) { return join({l[0]}); },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"truncated to half its lines",
         [](const Lines& l, const Layout&) { return join(Lines(l.begin(), l.begin() + static_cast<long>(l.size() / 2))); },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"truncated after the turn count, inside the weights",
         [](const Lines& l, const Layout&) { return join(Lines(l.begin(), l.end() - 1)); },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"cut in the middle of a line",
         [](const Lines& l, const Layout&) {
             const std::string whole = join(l);
             // Half the bytes plus one leaves the last line without its CR LF.
             return whole.substr(0, whole.size() / 2 + 1);
         },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"another adventure's save",
         [](const Lines& l, const Layout&) { Lines c = l; c[0] = "Another Tale"; return join(c); },
         RestoreStatus::kOtherAdventure, RestoreFailure::kNone},
        {"an adventure file, not a save",
         [](const Lines&, const Layout& at) {
             // A full adventure body with a number added, rather than a saved game.
             return plain_body(make_sample_adventure()) + std::to_string(at.adv.objects.size());
         },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"one room more", set_line([](const Layout&) { return size_t{1}; }, "5"),
         RestoreStatus::kAdventureChanged, RestoreFailure::kNone},
        {"one character fewer", set_line([](const Layout&) { return size_t{5}; }, "1"),
         RestoreStatus::kAdventureChanged, RestoreFailure::kNone},
        {"a count that is not a number", set_line([](const Layout&) { return size_t{3}; }, "three"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"player in room 0", set_line([](const Layout& a) { return a.player(); }, "0"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"player in room 5 of 4", set_line([](const Layout& a) { return a.player(); }, "5"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"player on object 8 of 8", set_line([](const Layout& a) { return a.player() + 1; }, "8"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"posture 3", set_line([](const Layout& a) { return a.player() + 2; }, "3"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"carried size beyond 16 bits", set_line([](const Layout& a) { return a.player() + 5; }, "40000"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"weapon 8 of 8", set_line([](const Layout& a) { return a.visited() - 1; }, "8"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"visited flag 2", set_line([](const Layout& a) { return a.visited() + 2; }, "2"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"object location -7", set_line([=](const Layout&) { return coin; }, "-7"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"object location room 5 of 4", set_line([=](const Layout&) { return coin; }, "5"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"inside object 99", set_line([=](const Layout&) { return coin + 2; }, "99"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"inside itself", set_line([=](const Layout&) { return coin + 2; }, "1"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"box and coin inside each other",
         [](const Lines& l, const Layout& at) {
             // Sets the box's location and parent lines so that the box lies in object 1, the
             // coin, which the file already has inside the box.
             Lines c = l;
             c[at.object(kBox)] = "-10";
             c[at.object(kBox) + 2] = "1";
             return join(c);
         },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"held by character 2 of 2",
         [](const Lines& l, const Layout& at) {
             // Only characters 0 and 1 exist, so parent 2 names no character.
             Lines c = l;
             c[at.object(kRing)] = "-200";
             c[at.object(kRing) + 2] = "2";
             return join(c);
         },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"open state 4", set_line([](const Layout& a) { return a.object(kBox) + 3; }, " 4 "),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"task done 2", set_line([](const Layout& a) { return a.task(1); }, "2"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"event counter beyond 16 bits", set_line([](const Layout& a) { return a.event(0); }, "70000"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"event start task 4 of 3", set_line([](const Layout& a) { return a.event(0) + 1; }, "4"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"event state 5", set_line([](const Layout& a) { return a.event(2) + 2; }, "5"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"character location -2", set_line([](const Layout& a) { return a.character(1); }, "-2"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"character speed 5", set_line([](const Layout& a) { return a.character(0) + 9; }, "5"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"variable beyond 32 bits", set_line([](const Layout& a) { return a.variable(1); }, "2147483648"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"a word where the turn count belongs",
         set_line([](const Layout& a) { return a.variable(a.adv.variables.size()) + 1; }, "many"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"another line in place of the weights marker",
         set_line([](const Layout& a) { return a.variable(a.adv.variables.size()) + 2; }, "Weights"),
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
        {"lines after the weights",
         [](const Lines& l, const Layout&) { return join(l) + "0\r\n"; },
         RestoreStatus::kFailed, RestoreFailure::kDamaged},
    };

    // Each case starts from a fresh game moved on by the same script. It then compares against a
    // copy, so any partial write during a failed restore would show as a difference.
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Adventure game = sample_game();
        play_scripted_moves(game);
        const Adventure before = game;
        const RestoreResult result =
            restore_game_from_bytes("fault.tas", scrambled(c.file(lines, base)), game);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(first_difference(game, before), "");
        ASSERT_TRUE(result.notice.has_value());
        // The detailed message is checked only for damaged files. For the other cases the test
        // only requires that a notice exists.
        if (c.failure == RestoreFailure::kDamaged) {
            EXPECT_EQ(result.notice->title, "Error opening game");
            EXPECT_TRUE(result.notice->text.starts_with(
                "Error opening fault.tas\rThe file is damaged or is not a saved game.  Your "
                "current game has not been changed.\r["))
                << result.notice->text;
            EXPECT_EQ(result.pane_text, "Error opening file.\n");
        }
    }
}

// Return codes seen here: 2 for another adventure, 3 for a changed adventure, 0 for a refused
// file.
TEST(SavedGameFaults, TheMessagesOfTheRefusals) {
    Adventure game = sample_game();
    const std::string other = saved_game_text(sample_game(true, "Another Tale"), 0);
    RestoreResult result = restore_game_from_bytes("other.tas", scrambled(other), game);
    EXPECT_EQ(result.code(), 2);
    EXPECT_EQ(result.notice, (Notice{Icon::kWarning, "Incorrect file",
                                     "This adventure file is not for this adventure"}));
    EXPECT_EQ(result.pane_text, "Incorrect file\n");

    Lines changed = split(saved_game_text(game, 0));
    changed[2] = "9";  // objects
    result = restore_game_from_bytes("changed.tas", scrambled(join(changed)), game);
    EXPECT_EQ(result.code(), 3);
    EXPECT_EQ(result.notice,
              (Notice{Icon::kWarning, "",
                      "This adventure has changed since you saved this game file.  Aborting load!"}));
    EXPECT_EQ(result.pane_text, "Aborting!\n");
    EXPECT_EQ(result.reply, "Adventure save file out of date for this adventure!");

    // The content is a valid save of this game, so only the ".txt" name can cause kNotTas.
    result = restore_game_from_bytes("game.txt", scrambled(saved_game_text(game, 0)), game);
    EXPECT_EQ(result.code(), 0);
    EXPECT_EQ(result.failure, RestoreFailure::kNotTas);
    EXPECT_EQ(result.notice, (Notice{Icon::kWarning, "", "Error opening Adventure - Not a *.tas file"}));

    TempFolder folder;
    // The file is never created, so the restore finds nothing and leaves the pane text empty.
    result = restore_game(folder.file("missing.tas"), game);
    EXPECT_EQ(result.code(), 0);
    EXPECT_EQ(result.failure, RestoreFailure::kNotFound);
    EXPECT_EQ(result.notice, (Notice{Icon::kWarning, "", "Cannot find Adventure Save file!"}));
    EXPECT_EQ(result.pane_text, "");
}

TEST(SavedGameFaults, RandomFilesAreDamagedNotForeign) {
    // A fixed seed makes the noise the same on every run.
    std::mt19937 random(20261212);
    for (size_t size : {1u, 2u, 100u, 4096u, 100000u}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
        Adventure game = sample_game();
        const Adventure before = game;
        // These bytes go in without `scrambled`. Every size must be reported as damaged, never as
        // another adventure's save.
        const RestoreResult result = restore_game_from_bytes("noise.tas", bytes, game);
        EXPECT_EQ(result.code(), 0);
        EXPECT_EQ(result.failure, RestoreFailure::kDamaged);
        EXPECT_TRUE(game == before);
    }
}

// The comma-bearing title is used both when saving and when restoring, and the restore must still
// match.
TEST(SavedGameFaults, ATitleWithACommaStillMatches) {
    Adventure played = sample_game(true, "Tea, milk, and Bob");
    play_scripted_moves(played);
    Adventure game = sample_game(true, "Tea, milk, and Bob");
    // Code 1 means the restore was accepted. The next line checks that the game now equals the
    // played one.
    EXPECT_EQ(restore_game_from_bytes("t.tas", scrambled(saved_game_text(played, 1)), game).code(), 1);
    EXPECT_EQ(first_difference(game, played), "");
}

}  // namespace
}  // namespace vortan::testing
