// Saving and restoring a game: the whole dynamic state survives, the file's
// layout, the backup of the previous save, and saves that fail.
#include <gtest/gtest.h>

#include "model/line_io.h"
#include "model/saved_game.h"
#include "model/scrambler.h"
#include "saved_game_fixture.h"

namespace vortan::testing {
namespace {

// Each text() call consumes one line from the LineReader until at_end() reports the end of the
// input.
std::vector<std::string> lines_of(const std::string& plain) {
    std::vector<std::string> lines;
    LineReader in(plain);
    while (!in.at_end()) lines.push_back(in.text());
    return lines;
}

TEST(SavedGame, RoundTripRestoresEveryRunTimeField) {
    // The save format differs with battles on and off, so the round trip is checked for both.
    for (bool battles : {true, false}) {
        SCOPED_TRACE(battles ? "battles on" : "battles off");
        TempFolder folder;
        const std::string path = folder.file("game.tas");
        Adventure played = sample_game(battles);
        play_scripted_moves(played);
        if (!battles) {
            // Battle values are not saved without battles: keep the load's.
            const Adventure fresh = sample_game(false);
            // The player's seven battle values and each character's nine values below are exactly
            // the lines left out of a save without battles.
            played.player.max_stamina = fresh.player.max_stamina;
            played.player.stamina = fresh.player.stamina;
            played.player.max_attack = fresh.player.max_attack;
            played.player.attack = fresh.player.attack;
            played.player.max_defense = fresh.player.max_defense;
            played.player.defense = fresh.player.defense;
            played.player.weapon = fresh.player.weapon;
            for (size_t c = 0; c < played.characters.size(); ++c) {
                Character& ch = played.characters[c];
                const Character& f = fresh.characters[c];
                ch.attitude = f.attitude;
                ch.max_stamina = f.max_stamina;
                ch.stamina = f.stamina;
                ch.max_attack = f.max_attack;
                ch.attack = f.attack;
                ch.max_defense = f.max_defense;
                ch.defense = f.defense;
                ch.speed = f.speed;
                ch.next_hit = f.next_hit;
            }
        }
        // A negative seconds-played value checks that the count keeps its sign in the file.
        const SaveGameResult saved = save_game(path, played, -3600);
        // A successful save must carry no notice. The notice text is only streamed when the save
        // fails.
        ASSERT_TRUE(saved.ok) << saved.notice->text;
        EXPECT_FALSE(saved.notice.has_value());

        Adventure game = sample_game(battles);
        // Guards the test's strength: the freshly loaded game must differ from the played one, so
        // the restore has real work to do.
        ASSERT_NE(first_difference(game, played), "");
        const RestoreResult restored = restore_game(path, game);
        // Code 1 is what every successful restore in these tests reports.
        ASSERT_EQ(restored.code(), 1) << (restored.notice ? restored.notice->text : "");
        EXPECT_EQ(restored.pane_text, "done.");
        EXPECT_FALSE(restored.notice.has_value());
        EXPECT_EQ(restored.seconds_played, -3600);
        EXPECT_TRUE(restored.weights_restored);
        // The restore overwrote every compared field of the fresh game with the saved values.
        EXPECT_EQ(first_difference(game, played), "");
    }
}

TEST(SavedGame, FileFollowsTheTableLineByLine) {
    Adventure adv = sample_game(true, "Tea, with Bob");
    play_scripted_moves(adv);
    const std::vector<std::string> lines = lines_of(saved_game_text(adv, 77));
    // Title, counts, score, player, battle values.
    const std::vector<std::string> head = {"Tea, with Bob", "4", "8", "3", "3", "2", "-17",
                                           "3", "4", "2", "1", "8019", "12", "405", "31",
                                           "40", "-3", "7", "6", "5", "4", "6"};
    // The head traces play_scripted_moves. After the score, -17, come room 3, on-object 4 (chair),
    // posture 2 and gender 1. Then come size and weight pairs with the maximum before the carried
    // amount: 8019, 12, 405, 31. The seven battle lines end with weapon 6 (ring).
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
    // Rooms' visited flags, then the box (openable: its state between blanks)
    // and the coin (not openable: three lines).
    const size_t rooms = head.size();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(rooms),
                                       lines.begin() + static_cast<long>(rooms + 4)),
              (std::vector<std::string>{"0", "1", "0", "1"}));
    // The box is object 0, so its lines start right after the 22 head lines and the 4 room lines,
    // at index 26.
    const size_t box = rooms + 4;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(box),
                                       lines.begin() + static_cast<long>(box + 7)),
              (std::vector<std::string>{"1", "0", "-1", " 5 ", "-20", "1", "2"}));
    // The end: variables, seconds played, turns, then the weights block.
    const size_t weights = lines.size() - adv.objects.size();
    EXPECT_EQ(lines[weights - 1], kWeightsMarker);
    EXPECT_EQ(lines[weights - 2], "1234567");
    EXPECT_EQ(lines[weights - 3], "77");
    // The variables sit in order just before the seconds played: variable 1 is last, with variable
    // 0 right before it.
    EXPECT_EQ(lines[weights - 4], std::to_string(INT32_MAX));
    EXPECT_EQ(lines[weights - 5], std::to_string(INT32_MIN));
    for (size_t i = 0; i < adv.objects.size(); ++i)
        EXPECT_EQ(lines[weights + i], std::to_string(adv.objects[i].weight)) << "object " << i;
}

// The difference traces the skipped fields: 7 player battle lines, and 9 per character (attitude,
// three value pairs, speed and next hit). With two characters that is 7 + 18 = 25 lines.
TEST(SavedGame, WithoutBattlesNoBattleLinesAreWritten) {
    Adventure with = sample_game(true);
    Adventure without = sample_game(false);
    const size_t characters = with.characters.size();
    EXPECT_EQ(lines_of(saved_game_text(with, 0)).size(),
              lines_of(saved_game_text(without, 0)).size() + 7 + 9 * characters);
}

TEST(SavedGame, TheFileIsScrambledOnDisk) {
    TempFolder folder;
    const std::string path = folder.file("game.tas");
    const Adventure adv = sample_game();
    ASSERT_TRUE(save_game(path, adv, 5).ok);
    // The whole plain text is scrambled from its first byte, with no header left in the clear.
    EXPECT_EQ(read_file(path), scrambled(saved_game_text(adv, 5)));
}

TEST(SavedGame, FileWithoutTheWeightsBlockRestoresTheRest) {
    Adventure played = sample_game();
    play_scripted_moves(played);
    std::string plain = saved_game_text(played, 9);
    // The marker must be in the saved text. If find returned npos, erase would throw
    // std::out_of_range.
    plain.erase(plain.find(std::string(kWeightsMarker)));

    Adventure game = sample_game();
    const Adventure before = game;
    const RestoreResult restored = restore_game_from_bytes("old.tas", scrambled(plain), game);
    ASSERT_EQ(restored.code(), 1);
    // Without the block, weights keep the load's values while locations still come from the save.
    EXPECT_FALSE(restored.weights_restored);
    for (size_t i = 0; i < game.objects.size(); ++i) {
        EXPECT_EQ(game.objects[i].weight, before.objects[i].weight) << "object " << i;
        EXPECT_EQ(game.objects[i].location, played.objects[i].location) << "object " << i;
    }
}

TEST(SavedGame, SavingTwiceKeepsTheFirstSaveAsBak) {
    TempFolder folder;
    // An upper-case extension is accepted. The backup name is the full path with ".bak" appended.
    const std::string path = folder.file("Game.TAS");
    Adventure first = sample_game();
    ASSERT_TRUE(save_game(path, first, 10).ok);
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
    const std::string first_bytes = read_file(path);

    Adventure second = first;
    play_scripted_moves(second);
    ASSERT_TRUE(save_game(path, second, 20).ok);
    EXPECT_EQ(read_file(path + ".bak"), first_bytes);

    Adventure game = sample_game();
    play_scripted_moves(game);
    // The game already holds the scripted moves, so a match shows the backup overwrote every
    // compared field.
    ASSERT_EQ(restore_game_from_bytes(path, read_file(path + ".bak"), game).code(), 1);
    EXPECT_EQ(first_difference(game, first), "");
    ASSERT_EQ(restore_game(path, game).code(), 1);
    EXPECT_EQ(first_difference(game, second), "");
}

TEST(SavedGame, AFailedSaveLeavesThePreviousSaveAndSaysSo) {
    TempFolder folder;
    Adventure adv = sample_game();

    // The folder is a file: nothing can be created in it.
    const std::string blocker = folder.file("blocker");
    write_file(blocker, "not a folder");
    // The parent of the save path is a regular file, so no file can be created under it.
    SaveGameResult result = save_game(blocker + "/game.tas", adv, 0);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.notice.has_value());
    EXPECT_EQ(result.notice->title, "Error saving game");
    EXPECT_NE(result.notice->text.find(blocker + "/game.tas"), std::string::npos);
    EXPECT_EQ(read_file(blocker), "not a folder");

    // The backup cannot be written (a folder holds its name): the previous
    // save stays as it was.
    const std::string path = folder.file("game.tas");
    ASSERT_TRUE(save_game(path, adv, 1).ok);
    const std::string previous = read_file(path);
    // A non-empty folder takes the backup's name, so the old save cannot be moved aside. The save
    // must then stop without touching the old save.
    std::filesystem::create_directories(path + ".bak/inside");
    play_scripted_moves(adv);
    result = save_game(path, adv, 2);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.notice.has_value());
    EXPECT_NE(result.notice->text.find(".bak"), std::string::npos);
    EXPECT_EQ(read_file(path), previous);

    // A folder of the save's name is never replaced.
    const std::string folder_name = folder.file("folder.tas");
    std::filesystem::create_directories(folder_name);
    // The save fails, and the folder of that name is still a folder afterwards.
    EXPECT_FALSE(save_game(folder_name, adv, 0).ok);
    EXPECT_TRUE(std::filesystem::is_directory(folder_name));

    // No temporary file is left behind by any of them.
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("")))
        EXPECT_EQ(entry.path().filename().string().find(".taf-save-"), std::string::npos)
            << entry.path();
}

TEST(SavedGame, RefusesNamesAndStatesItCouldNotReadBack) {
    TempFolder folder;
    Adventure adv = sample_game();
    SaveGameResult result = save_game(folder.file("game.sav"), adv, 0);
    EXPECT_FALSE(result.ok);
    // The extension is checked first; a ".sav" name gets this exact error notice.
    EXPECT_EQ(result.notice, (Notice{Icon::kError, "Error saving game", "Not a *.tas file"}));

    const std::string path = folder.file("game.tas");
    ASSERT_TRUE(save_game(path, adv, 0).ok);
    const std::string previous = read_file(path);
    adv.objects[kCoin].location = loc::kInside;
    // A parent index outside the object list is refused before anything is written. The notice
    // names the coin, object 1.
    adv.objects[kCoin].parent = 99;  // no such object
    result = save_game(path, adv, 0);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.notice.has_value());
    EXPECT_NE(result.notice->text.find("object 1"), std::string::npos) << result.notice->text;
    EXPECT_EQ(read_file(path), previous);
}

}  // namespace
}  // namespace vortan::testing
