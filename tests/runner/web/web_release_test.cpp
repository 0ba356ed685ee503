// The release for the web: the web Runner's files, the adventure, the
// pictures and sounds it names (found as the Runner finds them) and the
// game.json that tells the page where each of them is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "examples/examples.h"
#include "model/taf_file.h"
#include "runner/web/web_release.h"

namespace fs = std::filesystem;
using namespace vortan;
using namespace vortan::runner;

namespace {

// A missing file gives an empty string, so the comparisons fail without throwing.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// SetUp builds a tree under the temporary folder named after the test: a runner folder whose files
// each hold their own name, an adventure folder with graphics and sounds subfolders, and one
// picture outside the adventure's folders.
class WebReleaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("web_release_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers from an earlier run of the same test are removed before the tree is built.
        fs::remove_all(root);
        fs::create_directories(root / "runner");
        for (const char* name : kWebRunnerFiles) std::ofstream(root / "runner" / name) << "runner file " << name;
        fs::create_directories(root / "My Game" / "graphics");
        fs::create_directories(root / "My Game" / "sounds");
        std::ofstream(root / "My Game" / "graphics" / "Title Card.png") << "title picture";
        std::ofstream(root / "My Game" / "foyer.png") << "foyer picture";
        std::ofstream(root / "My Game" / "sounds" / "rain.wav") << "rain sound";
        std::ofstream(root / "secret.png") << "outside the adventure's folders";

        Adventure adv = examples::cloak_of_darkness();
        adv.sound_enabled = 1;
        adv.graphics_enabled = 1;
        // Only the file name of this path is found: the release copies it from the graphics
        // folder, and game.json keys it by the whole path as written.
        adv.intro_picture = "C:\\Old Games\\Title Card.png";  // written on another system
        adv.rooms.at(0).pictures[0] = "foyer.png";
        // "##" marks looping, and both rooms name the same sound. It is copied once under the name
        // without the marker, so three files are copied, not four.
        adv.rooms.at(0).sounds[0] = "rain.wav##";  // looping
        adv.rooms.at(1).sounds[0] = "rain.wav";
        // This path leads outside the adventure's folders, so it is reported missing and not
        // copied.
        adv.rooms.at(1).pictures[0] = "../secret.png";
        adv.objects.at(0).pictures[0] = "missing.png";
        // The space and the ampersand in the name show that game.json keeps the adventure's name
        // as is, while media addresses are percent-encoded.
        adventure = (root / "My Game" / "Cloak & Dagger.taf").string();
        ASSERT_TRUE(save_adventure(adventure, adv, "").ok);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    std::string adventure;
};

TEST_F(WebReleaseTest, WritesThePageTheAdventureItsMediaAndWhereEachIs) {
    const fs::path out = root / "site" / "cloak";
    const WebRelease release = release_for_web(adventure, (root / "runner").string(), out.string());
    ASSERT_TRUE(release.ok) << release.error;

    for (const char* name : kWebRunnerFiles)
        EXPECT_EQ(file_text(out / name), std::string("runner file ") + name);
    EXPECT_EQ(file_text(out / "Cloak & Dagger.taf"), file_text(adventure));
    EXPECT_EQ(file_text(out / "media" / "Title Card.png"), "title picture");
    EXPECT_EQ(file_text(out / "media" / "foyer.png"), "foyer picture");
    EXPECT_EQ(file_text(out / "media" / "rain.wav"), "rain sound");
    EXPECT_FALSE(fs::exists(out / "media" / "secret.png"));
    EXPECT_EQ(release.media_copied, 3);
    EXPECT_EQ(release.missing_media, (std::vector<std::string>{"../secret.png", "missing.png"}));

    // Names as the adventure gives them (a sound without its looping
    // marker), addresses percent-encoded.
    EXPECT_EQ(file_text(out / "game.json"),
              "{\n"
              "  \"adventure\": \"Cloak & Dagger.taf\",\n"
              "  \"media\": {\n"
              "    \"C:\\\\Old Games\\\\Title Card.png\": \"media/Title%20Card.png\",\n"
              "    \"foyer.png\": \"media/foyer.png\",\n"
              "    \"rain.wav\": \"media/rain.wav\"\n"
              "  }\n"
              "}\n");
    // No file ending in .partial is left in any folder of the output.
    for (const auto& entry : fs::recursive_directory_iterator(out))
        EXPECT_NE(entry.path().extension(), ".partial") << "a temporary file was left: " << entry.path();
}

TEST_F(WebReleaseTest, WritesNothingForAnUnplayableAdventureOrAnIncompleteRunner) {
    const fs::path broken = root / "broken.taf";
    std::ofstream(broken) << "not an adventure";
    WebRelease release = release_for_web(broken.string(), (root / "runner").string(), (root / "out1").string());
    EXPECT_FALSE(release.ok);
    EXPECT_NE(release.error.find("cannot be played"), std::string::npos) << release.error;
    EXPECT_FALSE(fs::exists(root / "out1"));

    // With one runner file deleted, the release fails before creating the output folder, just as
    // it does for the unplayable adventure.
    fs::remove(root / "runner" / "vortan-runner.wasm");
    release = release_for_web(adventure, (root / "runner").string(), (root / "out2").string());
    EXPECT_FALSE(release.ok);
    EXPECT_NE(release.error.find("not complete"), std::string::npos) << release.error;
    EXPECT_FALSE(fs::exists(root / "out2"));
}

}  // namespace
