// What all record editors share: the lists built from the adventure, the
// room-flag lists, the sound and picture buttons, and the cleaning of
// typed texts.
#include <gtest/gtest.h>

#include "generator/choice_lists.h"
#include "generator/editor_texts.h"
#include "generator/media_choice.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Each list follows the adventure's table order. object_lines keeps only the objects of the given
// class, so the bench appears in the container, surface, openable, sit/stand and lie-on lists but
// not in the dynamic or wearable ones, and the coin only in the dynamic list.
TEST(ChoiceLists, FollowTableOrderAndClassLists) {
    const Adventure adv = rich_adventure();
    EXPECT_EQ(room_lines(adv), (ChoiceLines{"Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
    EXPECT_EQ(room_group_lines(adv), (ChoiceLines{"Downstairs", "Cellars", "Outside", "Anywhere"}));
    EXPECT_EQ(character_lines(adv), (ChoiceLines{"Alice", "Bob", "Carol"}));
    EXPECT_EQ(variable_lines(adv), (ChoiceLines{"apples", "bananas", "cherries"}));
    // task_choice_lines puts the caller's text first, so task k sits on line k; task_lines below
    // has no such line and holds just the five tasks.
    EXPECT_EQ(task_choice_lines(adv, "- none -"),
              (ChoiceLines{"- none -", "open door", "light lamp", "dig hole", "climb tree", "open blue box"}));
    EXPECT_EQ(task_lines(adv).size(), 5u);
    // Expected object lines per class, each in table order; the class is printed as an int when a
    // row fails.
    const struct {
        ObjectClass cls;
        ChoiceLines lines;
    } classes[] = {
        {ObjectClass::kDynamic, {"a red box", "a coin", "a green box", "a blue box", "a hat"}},
        {ObjectClass::kWearable, {"a red box", "a green box", "a blue box", "a hat"}},
        {ObjectClass::kContainer, {"a red box", "a green box", "a bench", "a blue box"}},
        {ObjectClass::kSurface, {"a red box", "a green box", "a bench", "a blue box"}},
        {ObjectClass::kOpenable, {"a red box", "a green box", "a bench", "a blue box"}},
        {ObjectClass::kSitStand, {"a red box", "a green box", "a bench", "a blue box"}},
        {ObjectClass::kLieOn, {"a red box", "a green box", "a bench", "a blue box"}},
    };
    for (const auto& c : classes) EXPECT_EQ(object_lines(adv, c.cls), c.lines) << static_cast<int>(c.cls);
    // The task-state list is fixed and takes no adventure.
    EXPECT_EQ(task_state_lines(), (ChoiceLines{"Completed", "Not completed"}));
}

// Selections written as one character per line: 'x' selected, '.' not.
std::vector<bool> marks(const std::string& text) {
    // Any character other than 'x' reads as unselected, so '.' is only the convention these tables
    // use.
    std::vector<bool> selection;
    for (char c : text) selection.push_back(c == 'x');
    return selection;
}
// Inverse of the overload above, so a selection compares as a readable string and shows as one
// when a check fails.
std::string marks(const std::vector<bool>& selection) {
    std::string text;
    for (bool on : selection) text += on ? 'x' : '.';
    return text;
}

TEST(RoomFlagLists, ClicksKeepAllRoomsAndNoRoomsTrue) {
    const Adventure adv = rich_adventure();  // 5 rooms
    const RoomFlagList tasks(adv, false);
    const RoomFlagList objects(adv, true);
    EXPECT_EQ(tasks.lines(), (ChoiceLines{"All rooms", "No rooms", "Hall", "Kitchen", "Cellar", "Garden", "Attic"}));
    EXPECT_EQ(objects.lines()[2], "On person");
    EXPECT_EQ(objects.lines().size(), 8u);

    // Each case: the list, the lines after the click toggled one, the line
    // clicked, the lines after the rule.
    const struct {
        const char* what;
        // A reference to one of the two lists declared above, which outlive this table.
        const RoomFlagList& list;
        // The selection as the widget left it after toggling the clicked line, before clicked()
        // applies the rules to it.
        const char* after_toggle;
        int line;
        const char* expected;
    } cases[] = {
        {"All rooms selects every room", tasks, "xx.x...", 0, "x.xxxxx"},
        {"All rooms again keeps them all", tasks, ".xxxxxx", 0, "x.xxxxx"},
        {"All rooms deselects On person", objects, "x.x.....", 0, "x..xxxxx"},
        {"No rooms deselects every other line", objects, "xxxxx..x", 1, ".x......"},
        {"a room selected deselects No rooms", tasks, ".x..x..", 4, "....x.."},
        {"a room deselected deselects All rooms", tasks, "x.xx.xx", 4, "..xx.xx"},
        {"On person selected deselects No rooms", objects, ".xx.....", 2, "..x....."},
    };
    for (const auto& c : cases) {
        std::vector<bool> selection = marks(c.after_toggle);
        // clicked edits the vector in place; the list itself stays const.
        c.list.clicked(selection, c.line);
        EXPECT_EQ(marks(selection), c.expected) << c.what;
    }
}

TEST(RoomFlagLists, StoreOnlyTheRoomsAndThePerson) {
    const Adventure adv = rich_adventure();
    const RoomFlagList tasks(adv, false);
    EXPECT_EQ(marks(tasks.selection_from({0, 1, 0, 0, 1})), "...x..x");
    // The two leading marks in "xx.x..x" are dropped; only ".x..x" becomes the flags.
    EXPECT_EQ(tasks.flags_from(marks("xx.x..x")), (std::vector<u8>{0, 1, 0, 0, 1}));
    const RoomFlagList objects(adv, true);
    // present_in: [0] the person, [k] room k.
    EXPECT_EQ(marks(objects.selection_from({1, 0, 0, 1, 0, 0})), "..x..x..");
    EXPECT_EQ(objects.flags_from(marks("x..xxxxx")), (std::vector<u8>{0, 1, 1, 1, 1, 1}));
    // Short lists (a damaged file) count as clear.
    EXPECT_EQ(marks(tasks.selection_from({1})), "..x....");
}

// A sound value encodes its state: empty is no sound, a path plays it, a path ending in "##" loops
// it, and "##" alone stops all sounds. A click moves play to loop by appending "##", loop to
// stop-all, and stop-all back to empty. Only from no sound does it open a file dialog.
TEST(MediaButtons, TheSoundButtonCyclesThroughItsFourStates) {
    const struct {
        std::string value;
        SoundState state;
        const char* tip;
        bool asks;
        std::string after;
        // The file a preview would play: the path with any "##" removed, empty when there is no
        // path.
        std::string preview;
    } states[] = {
        {"", SoundState::kNone, "No Sound", true, "", ""},
        {"/snd/rain.wav", SoundState::kPlay, "Play Sound", false, "/snd/rain.wav##", "/snd/rain.wav"},
        {"/snd/rain.wav##", SoundState::kLoop, "Loop Sound", false, "##", "/snd/rain.wav"},
        {"##", SoundState::kStopAll, "Stop All Sounds", false, "", ""},
    };
    for (const auto& s : states) {
        // Tags every failure in this pass with the value under test.
        SCOPED_TRACE(s.value);
        EXPECT_EQ(sound_state(s.value), s.state);
        EXPECT_EQ(sound_tool_tip(s.value), s.tip);
        EXPECT_EQ(sound_click_asks_for_file(s.value), s.asks);
        EXPECT_EQ(sound_preview_file(s.value), s.preview);
        // From no sound the result depends on the dialog, so that case is checked below instead.
        if (!s.asks) {
            EXPECT_EQ(sound_after_click(s.value), s.after);
        }
    }
    // From no sound, the chosen file plays; cancelling keeps no sound.
    EXPECT_EQ(sound_after_click("", std::string("/snd/bell.mid")), "/snd/bell.mid");
    // std::nullopt stands for a cancelled dialog.
    EXPECT_EQ(sound_after_click("", std::nullopt), "");
    // The current value becomes the dialog's initial name.
    const FileDialogRequest request = sound_file_request("/snd/x.wav");
    EXPECT_EQ(request.title, "Locate a Sound file");
    EXPECT_EQ(request.default_extension, "wav");
    EXPECT_EQ(request.initial_name, "/snd/x.wav");
    // rfind with position 0 can only match at the start, so this checks the filter's prefix.
    EXPECT_EQ(request.filter.rfind("All Sound Files|*.wav;*.mid;*.rmi;*.midi|", 0), 0u);
}

// picture_after_click takes only the dialog's result, so a cancelled dialog clears the picture
// rather than keeping the old one.
TEST(MediaButtons, ThePictureButtonChoosesOrClears) {
    EXPECT_EQ(picture_tool_tip(""), "No Picture");
    EXPECT_EQ(picture_tool_tip("/pic/a.gif"), "Picture");
    EXPECT_EQ(picture_after_click(std::string("/pic/b.jpg")), "/pic/b.jpg");
    EXPECT_EQ(picture_after_click(std::nullopt), "");
    EXPECT_EQ(picture_file_request("").title, "Locate a Picture file");
}

// one_paragraph drops each "\r\n" pair with no space, so typed breaks join words. A lone "\n", a
// lone "\r" or the three-byte sequence in the "para…sep" row each become one space.
// with_capital_first raises only the first letter, multi-byte ones included, and leaves digits,
// other signs and the empty text alone.
TEST(EditorTexts, LineBreaksGoAndShortDescriptionsGetACapital) {
    const struct {
        const char* typed;
        const char* kept;
    } paragraphs[] = {
        {"One line.", "One line."},
        {"Typed\r\nbreak", "Typedbreak"},
        {"a\r\n\r\nb", "ab"},
        {"pasted\nline", "pasted line"},
        {"lone\rreturn", "lone return"},
        {"para\xE2\x80\xA9sep", "para sep"},
        {"", ""},
    };
    for (const auto& p : paragraphs) EXPECT_EQ(one_paragraph(p.typed), p.kept) << p.typed;
    const struct {
        const char* typed;
        const char* shown;
    } names[] = {
        {"kitchen", "Kitchen"}, {"Kitchen", "Kitchen"}, {"", ""},       {"1st floor", "1st floor"},
        {"x", "X"},             {"\xC3\xA9tage", "\xC3\x89tage"},  // é → É
        {"\xC5\xA1um", "\xC5\xA0um"},                              // š → Š
        {"\xC3\xB7", "\xC3\xB7"},                                  // the division sign stays
    };
    for (const auto& n : names) EXPECT_EQ(with_capital_first(n.typed), n.shown) << n.typed;
}

}  // namespace
}  // namespace vortan::test
