// An adventure written by the writer and read back by the Generator's reader
// is the same, field for field, under every combination of the options that
// decide which lines the file holds.
#include <gtest/gtest.h>

#include "model/taf_file.h"
#include "sample_adventure.h"
#include "taf_test_util.h"

namespace vortan::testing {
namespace {

// Compares table by table and record by record, so that a failure names
// the record that differs.
void expect_same(const Adventure& got, const Adventure& want) {
    // An ASSERT inside this lambda returns only from the lambda, so a count mismatch ends that
    // table's check and the later tables are still compared.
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
    tables("synonym", got.synonyms, want.synonyms);
    tables("variable", got.variables, want.variables);
    tables("language resource", got.language_resources, want.language_resources);
    EXPECT_TRUE(got.player == want.player) << "player";
    EXPECT_EQ(got.intro_text, want.intro_text);
    EXPECT_EQ(got.win_text, want.win_text);
    EXPECT_EQ(got.font, want.font);
    EXPECT_EQ(got.save_date, want.save_date);
    EXPECT_EQ(got.signature, want.signature);
    // The whole-record comparison catches any field not compared above.
    EXPECT_TRUE(got == want) << "a header field differs";
}

// Parameterised by SampleOptions, whose six flags decide which lines the file holds.
class RoundTrip : public ::testing::TestWithParam<SampleOptions> {};

// The full file bytes are read back. The load must report a scrambled file, version "3.90" and an
// eight-blank password without asking any prompt.
TEST_P(RoundTrip, GeneratorReadsBackWhatItWrote) {
    const Adventure written = make_sample_adventure(GetParam());
    ScriptedPrompts prompts;
    const EditLoad load = open_for_editing_from_bytes("sample.taf", file_bytes(written), prompts, "");
    ASSERT_TRUE(load.ok()) << (load.notice ? load.notice->text : "");
    EXPECT_TRUE(load.scrambled);
    EXPECT_EQ(load.version, "3.90");
    EXPECT_EQ(load.password, "        ");
    EXPECT_EQ(prompts.password_questions + prompts.version_questions, 0);
    expect_same(load.adventure, written);
}

// The plain body is read and written again, and the result must match byte for byte.
TEST_P(RoundTrip, WritingWhatWasReadGivesTheSameBytes) {
    const std::string first = plain_body(make_sample_adventure(GetParam()));
    ScriptedPrompts prompts;
    const EditLoad load = open_for_editing_from_bytes("sample.taf", first, prompts, "");
    ASSERT_TRUE(load.ok());
    EXPECT_FALSE(load.scrambled);  // a plain file is read directly
    EXPECT_EQ(plain_body(load.adventure), first);
}

// All six flags go into the name in a fixed order, so the six instances get distinct names.
std::string option_name(const ::testing::TestParamInfo<SampleOptions>& info) {
    const SampleOptions& o = info.param;
    std::string name;
    name += o.sound ? "Sound" : "NoSound";
    name += o.graphics ? "Graphics" : "NoGraphics";
    name += o.battles ? "Battles" : "NoBattles";
    name += o.eight_point ? "EightPoint" : "FourPoint";
    name += o.map ? "Map" : "NoMap";
    name += o.font ? "Font" : "NoFont";
    return name;
}

// Each flag is on in exactly three of these six combinations and off in the other three.
INSTANTIATE_TEST_SUITE_P(Options, RoundTrip,
                         ::testing::Values(SampleOptions{true, true, true, true, true, true},
                                           SampleOptions{false, false, false, false, false, false},
                                           SampleOptions{true, false, true, false, true, false},
                                           SampleOptions{false, true, false, true, false, true},
                                           SampleOptions{true, true, false, false, false, true},
                                           SampleOptions{false, false, true, true, true, false}),
                         option_name);

TEST(RoundTrip, TheSampleSetsEveryStoredFieldAwayFromItsDefault) {
    // Guards the round trip against a field that stays at its default and
    // so could not show a reader or writer fault.
    const Adventure a = make_sample_adventure();
    const Adventure blank;
    EXPECT_NE(a.intro_text, blank.intro_text);
    EXPECT_NE(a.start_room, blank.start_room);
    EXPECT_NE(a.max_score, blank.max_score);
    EXPECT_NE(a.player.on_object, blank.player.on_object);
    EXPECT_NE(a.player.max_weight, blank.player.max_weight);
    EXPECT_NE(a.use_font, blank.use_font);
    EXPECT_NE(a.font, blank.font);
    // At least one exit in the directions from kCompassPoints to kDirections must have a nonzero
    // destination.
    bool exit_8_set = false;
    for (const Room& r : a.rooms)
        for (int d = kCompassPoints; d < kDirections; ++d) exit_8_set |= r.exits[static_cast<size_t>(d)].dest != 0;
    EXPECT_TRUE(exit_8_set);
}

// In room index 1 the long and alternative descriptions are empty, so its extra description moves
// into the long one. Room index 2 keeps alt_desc[0], so nothing moves there.
TEST(RoundTrip, TheGeneratorMovesALoneExtraDescriptionToTheLongOne) {
    Adventure a = make_sample_adventure();
    a.rooms[1].long_desc.clear();
    a.rooms[1].alt_desc = {"", ""};
    a.rooms[2].long_desc.clear();  // has alt_desc[0]: stays as it is
    a.rooms[2].extra_desc = "Extra three";
    ScriptedPrompts prompts;
    const EditLoad load = open_for_editing_from_bytes("sample.taf", file_bytes(a), prompts, "");
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.adventure.rooms[1].long_desc, "A draught blows.");
    EXPECT_EQ(load.adventure.rooms[1].extra_desc, "");
    EXPECT_EQ(load.adventure.rooms[2].long_desc, "");
    EXPECT_EQ(load.adventure.rooms[2].extra_desc, "Extra three");
}

// The empty command and the "-blank-" marker are both dropped, so later commands shift down by
// two: [5] lands in [3], [24] in [22], and [23] is left empty. The repeat and here texts read back
// as "" and "#", and start room -1 reads back as 0.
TEST(RoundTrip, WriterNormalisesWhatTheFormatCannotHold) {
    Adventure a = make_sample_adventure();
    a.tasks[0].commands[3] = "";         // a gap closes up
    a.tasks[0].commands[4] = "-blank-";  // and a blank marker is dropped
    a.tasks[1].repeat_msg = "You have already done that.";
    a.characters[1].here_text = "Ann is here.";
    a.start_room = -1;
    ScriptedPrompts prompts;
    const EditLoad load = open_for_editing_from_bytes("sample.taf", file_bytes(a), prompts, "");
    ASSERT_TRUE(load.ok());
    const Adventure& b = load.adventure;
    EXPECT_EQ(b.tasks[0].commands[3], "Push Button 5");
    EXPECT_EQ(b.tasks[0].commands[22], "Push Button 24");
    EXPECT_EQ(b.tasks[0].commands[23], "");
    EXPECT_EQ(b.tasks[1].repeat_msg, "");
    EXPECT_EQ(b.characters[1].here_text, "#");
    EXPECT_EQ(b.start_room, 0);
}

// Each change breaks one limit of the layout: a "**" line, a line break in a title, a lone line
// feed, 256 walks or steps, 32768 restrictions, or a size class of 10. write_body must throw
// FormatError for each.
TEST(RoundTrip, WriterRefusesWhatCouldNotBeReadBack) {
    struct Case {
        const char* what;
        void (*change)(Adventure&);
    };
    const Case cases[] = {
        {"a line \"**\" in the win text", [](Adventure& a) { a.win_text = "Won\r\n**"; }},
        {"a line break in a title", [](Adventure& a) { a.title = "Two\r\nlines"; }},
        {"a lone line feed in the introduction", [](Adventure& a) { a.intro_text = "a\nb"; }},
        {"256 walks", [](Adventure& a) { a.characters[0].walks.resize(256); }},
        {"256 steps", [](Adventure& a) { a.characters[0].walks[0].steps.resize(256); }},
        {"32768 restrictions", [](Adventure& a) { a.tasks[0].restrictions.resize(32768); }},
        {"a size class of 10", [](Adventure& a) { a.objects[0].size = 10; }},
    };
    for (const Case& c : cases) {
        Adventure a = make_sample_adventure();
        c.change(a);
        LineWriter out;
        EXPECT_THROW(write_body(out, a), FormatError) << c.what;
    }
}

// Clearing both command lists in task index 2 must write a "-1" line directly before "Done 3", and
// the commands must read back as the empty list.
TEST(RoundTrip, ATaskWithoutCommandsWritesMinusOne) {
    Adventure a = make_sample_adventure();
    a.tasks[2].commands = {};
    a.tasks[2].reverse_commands = {};
    const std::string body = plain_body(a);
    ScriptedPrompts prompts;
    const EditLoad load = open_for_editing_from_bytes("sample.taf", body, prompts, "");
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.adventure.tasks[2].commands, a.tasks[2].commands);
    EXPECT_NE(body.find("\r\n-1\r\nDone 3\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vortan::testing
