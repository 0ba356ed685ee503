// Media files are found beside the adventure and in its "sounds" or
// "graphics" folder, and never outside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runner/tools/media_lookup.h"

namespace fs = std::filesystem;
using namespace vortan::runner;

namespace {

// Builds a tree in which Game holds the adventure path, a sounds folder, a graphics folder and a
// file beside the adventure. secret.wav sits above Game, and far.wav lies in another folder,
// reached from sounds through a symbolic link.
class MediaLookup : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("media_lookup_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing first removes files left behind by an earlier run of the same test.
        fs::remove_all(root);
        fs::create_directories(root / "Game" / "sounds");
        fs::create_directories(root / "Game" / "graphics");
        fs::create_directories(root / "Elsewhere");
        adventure = (root / "Game" / "Cave.taf").string();
        for (const char* file : {"Game/beside.wav", "Game/sounds/door.wav", "Game/graphics/Map.PNG",
                                 "Game/sounds/both.wav", "Game/both.wav", "secret.wav", "Elsewhere/far.wav"})
            std::ofstream(root / file) << "x";
        fs::create_symlink(root / "Elsewhere" / "far.wav", root / "Game" / "sounds" / "link.wav");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    std::string adventure;
};

// A file beside the adventure wins over one in sounds. A sounds/ prefix and a Windows-style path
// both lead to the sounds file. Letter case matters, and the kind decides which folder is
// searched. Any name that climbs out, whether directly, after a folder name or through a link,
// finds nothing.
TEST_F(MediaLookup, NamesAreFoundOnlyInTheAdventuresFolders) {
    const struct {
        const char* name;
        MediaKind kind;
        const char* found;  // relative to the root; nullptr: nothing
    } rows[] = {
        {"beside.wav", MediaKind::kSound, "Game/beside.wav"},
        {"door.wav", MediaKind::kSound, "Game/sounds/door.wav"},
        {"both.wav", MediaKind::kSound, "Game/both.wav"},
        {"sounds/door.wav", MediaKind::kSound, "Game/sounds/door.wav"},
        {"C:\\Games\\Cave\\door.wav", MediaKind::kSound, "Game/sounds/door.wav"},
        {"Map.PNG", MediaKind::kPicture, "Game/graphics/Map.PNG"},
        {"map.png", MediaKind::kPicture, nullptr},          // names keep their case
        {"door.wav", MediaKind::kPicture, nullptr},         // sounds are not pictures
        {"../secret.wav", MediaKind::kSound, nullptr},
        {"..\\secret.wav", MediaKind::kSound, nullptr},
        {"sounds/../../secret.wav", MediaKind::kSound, nullptr},
        {"link.wav", MediaKind::kSound, nullptr},           // a link that leads out
        {"missing.wav", MediaKind::kSound, nullptr},
        {"", MediaKind::kSound, nullptr},
        {"..", MediaKind::kSound, nullptr},
    };
    for (const auto& row : rows) {
        std::optional<std::string> found = find_media_file(row.name, adventure, row.kind);
        if (row.found) {
            ASSERT_TRUE(found.has_value()) << row.name;
            // fs::equivalent compares the files themselves, so the form of the returned path does
            // not matter.
            EXPECT_TRUE(fs::equivalent(*found, root / row.found)) << row.name << " -> " << *found;
        } else {
            EXPECT_FALSE(found.has_value()) << row.name << " -> " << *found;
        }
    }
    // An absolute path of another tree is followed only to its file part here.
    std::optional<std::string> absolute = find_media_file((root / "Elsewhere" / "far.wav").string(), adventure,
                                                          MediaKind::kSound);
    EXPECT_FALSE(absolute.has_value());
}

// A trailing "##" sets looping and is cut from the name; without it, the same call clears the
// flag.
TEST(SoundNames, TheLoopingMarkerIsNotPartOfTheFile) {
    bool looping = false;
    EXPECT_EQ(sound_file_part("rain.wav##", looping), "rain.wav");
    EXPECT_TRUE(looping);
    EXPECT_EQ(sound_file_part("rain.wav", looping), "rain.wav");
    EXPECT_FALSE(looping);
}

}  // namespace
