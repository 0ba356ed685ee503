// Bad older files: each is refused with a FormatError that says what is
// wrong, and the adventure being read into keeps what it held.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/legacy_file_text.h"
#include "model/legacy_mini.h"
#include "model/legacy_sample.h"
#include "model/line_io.h"
#include "model/taf_legacy.h"

namespace vortan {
namespace {

using test::MiniAdventure;
using test::OldFileText;
using test::OldTaskSpec;

// One malformed file: its label for the trace, the version passed to the reader, the whole body
// and a substring of the expected message.
struct BadFile {
    const char* what;
    int version;
    std::string body;
    const char* message_part;  // a word the message must contain
};

// One object in the 3.50 layout. The defaults give an ordinary dynamic object in room 2 that reads
// without error, so each caller changes just the field its case is about.
std::string dynamic_object_350(int location, int parent, int size_class = 0, int container_value = 0,
                               int is_static = 0) {
    OldFileText f;
    f.n(1).t("a").t("thing").t("").n(is_static).t("").n(location).ns({0, 0}).t("");
    f.n(container_value).n(0).ns({0, size_class, parent});
    return f.bytes();
}

// The version is set before change runs, so a change can rely on it.
std::string mini_body(int version, const std::function<void(MiniAdventure&)>& change) {
    MiniAdventure mini;
    mini.version = version;
    change(mini);
    return mini.body();
}

// Each entry starts from a default MiniAdventure that reads and alters one thing.
std::vector<BadFile> bad_files() {
    std::vector<BadFile> cases;
    cases.push_back({"a winning task that does not exist", 370,
                     mini_body(370, [](MiniAdventure& m) { m.winning_task = 0; }), "winning task"});
    // Parent 3 names a container object, but the section holds only one object.
    cases.push_back({"an object in a container that does not exist", 350,
                     mini_body(350, [](MiniAdventure& m) { m.objects = dynamic_object_350(2, 3); }),
                     "does not exist"});
    cases.push_back({"an object location past the worn code", 350,
                     mini_body(350, [](MiniAdventure& m) { m.objects = dynamic_object_350(6, 0); }), "location"});
    cases.push_back({"a size class of 5", 350,
                     mini_body(350, [](MiniAdventure& m) { m.objects = dynamic_object_350(3, 0, 5); }),
                     "size class"});
    cases.push_back({"a container value of 7", 350,
                     mini_body(350, [](MiniAdventure& m) { m.objects = dynamic_object_350(3, 0, 0, 7); }),
                     "container"});
    // A container value of 5 reads at 3.40 in the presence-list test. At 3.70 the same value is
    // refused.
    cases.push_back({"the on-person container value after 3.70", 370,
                     mini_body(370, [](MiniAdventure& m) { m.objects = "1\r\n" + test::object_370("x", 3, 5, 0); }),
                     "container"});
    cases.push_back({"a static flag of 2", 350,
                     mini_body(350, [](MiniAdventure& m) { m.objects = dynamic_object_350(3, 0, 0, 0, 2); }),
                     "flag"});
    // 14 is the highest start code the conversion test reads, so 15 is the first refused.
    cases.push_back({"an event start code of 15", 320, mini_body(320, [](MiniAdventure& m) {
                         OldFileText f;
                         f.n(1).t("ev").ns({15, 0, 0}).t("").t("").t("").ns({0, 0, 0, 0, 0, 0});
                         f.ns({0, 0, 0, 0, 0, 0});
                         m.events = f.bytes();
                     }),
                     "start code"});
    // 13 is the highest length code read, so 14 is the first refused.
    cases.push_back({"an event length code of 14", 320, mini_body(320, [](MiniAdventure& m) {
                         OldFileText f;
                         f.n(1).t("ev").ns({0, 0, 14}).t("").t("").t("").ns({0, 0, 0, 0, 0, 0});
                         f.ns({0, 0, 0, 0, 0, 0});
                         m.events = f.bytes();
                     }),
                     "length code"});
    cases.push_back({"an event start type of 4", 350, mini_body(350, [](MiniAdventure& m) {
                         OldFileText f;
                         f.n(1).t("ev").ns({4, 0, 0, 1, 1}).t("").t("").t("").n(0).ns({0, 0, 0, 0, 0, 0});
                         f.ns({0, 0, 0, 0, 0, 0, 0});
                         m.events = f.bytes();
                     }),
                     "start type"});
    // The default mini has no wearable object, so W = 5 (the third wearable) cannot be found.
    cases.push_back({"a wearable object that does not exist", 350, mini_body(350, [](MiniAdventure& m) {
                         OldTaskSpec spec;
                         spec.wear1 = 5;
                         m.tasks = "1\r\n" + spec.lines(350);
                     }),
                     "wearable"});
    // The default objects do not reach object 3.
    cases.push_back({"an object state of an object that does not exist", 370, mini_body(370, [](MiniAdventure& m) {
                         OldTaskSpec spec;
                         spec.state_object = 3;
                         spec.state_kind = 1;
                         m.tasks = "1\r\n" + spec.lines(370);
                     }),
                     "does not exist"});
    cases.push_back({"a static object asked to be in a container", 370, mini_body(370, [](MiniAdventure& m) {
                         m.objects = "1\r\n" + test::static_object_370("pillar");
                         OldTaskSpec spec;
                         spec.state_object = 1;
                         spec.state_kind = 1;
                         m.tasks = "1\r\n" + spec.lines(370);
                     }),
                     "static"});
    cases.push_back({"26 command patterns", 380, [] {
                         MiniAdventure m;
                         std::string task = OldTaskSpec().lines(380);
                         m.tasks = "1\r\n25\r\n" + task.substr(3);
                         return m.body();
                     }(),
                     "pattern count"});
    // The good-file test below shows the mini has two rooms, so room 4 in the task's last block is
    // out of range.
    cases.push_back({"a first-layout task room past the last room", 300, mini_body(300, [](MiniAdventure& m) {
                         OldFileText f;
                         f.n(1).blanks(11).t("").t("").ns({0, 0, 0});
                         f.ns({0, 0, 0, 0, 0, 0, 0, 0}).n(0).blanks(11);
                         f.ns({4, 0, 0, 0, 0, 0, 0}).t("").t("");
                         m.tasks = f.bytes();
                     }),
                     "room"});
    // The message must quote the stray word itself.
    cases.push_back({"a word in a 3.20 room list", 320, mini_body(320, [](MiniAdventure& m) {
                         OldFileText f;
                         f.n(1).t("ev").ns({0, 0, 0}).t("").t("").t("").t("maybe").n(0).ns({0, 0, 0, 0});
                         f.ns({0, 0, 0, 0, 0, 0});
                         m.events = f.bytes();
                     }),
                     "maybe"});
    cases.push_back({"a negative carrying limit", 350,
                     mini_body(350, [](MiniAdventure& m) { m.carry = -1; }), "carrying limit"});
    // The three bytes just before the 14-byte signature tail are replaced by one synonym entry
    // with command code 41.
    cases.push_back({"a synonym command code of 41", 380, [] {
                         std::string body = MiniAdventure().body();
                         body.replace(body.size() - 17, 3, "1\r\n41\r\nfoo\r\n");
                         return body;
                     }(),
                     "synonym"});
    // Cutting the last 14 bytes removes the signature line and its break.
    cases.push_back({"no signature line", 350, [] {
                         std::string body = mini_body(350, [](MiniAdventure&) {});
                         return body.substr(0, body.size() - 14);
                     }(),
                     "signature"});
    cases.push_back({"lines after the signature", 350,
                     mini_body(350, [](MiniAdventure& m) { m.after_signature = "one\r\ntwo\r\n"; }), "signature"});
    // The extra text starts with a blank line, so even a break followed by a stray line is
    // refused.
    cases.push_back({"text after a plain file's last record", 310,
                     mini_body(310, [](MiniAdventure& m) { m.after_signature = "\r\nstray\r\n"; }), "after"});
    return cases;
}

// The target already holds a title and a room. After each refusal, the whole adventure must equal
// its copy, so the reader may not leave half-read data in it. A file that reads without error is
// still compared after the failure is noted.
TEST(LegacyBadFiles, EachIsRefusedWithItsReasonAndChangesNothing) {
    Adventure untouched;
    untouched.title = "Kept";
    untouched.rooms.resize(1);
    for (const BadFile& bad : bad_files()) {
        SCOPED_TRACE(bad.what);
        LineReader in(bad.body);
        Adventure adv = untouched;
        try {
            read_body_legacy(in, adv, bad.version);
            ADD_FAILURE() << "read without complaint";
        } catch (const FormatError& e) {
            // Only a substring is required, so the rest of the wording may change.
            EXPECT_NE(std::string(e.what()).find(bad.message_part), std::string::npos) << e.what();
        }
        EXPECT_EQ(adv, untouched);
    }
}

// Each version used by the bad cases reads here with no fault added. The two rooms seen here are
// the ones the room-range case goes past.
TEST(LegacyBadFiles, TheGoodFilesBesideThemRead) {
    // The same minimal files without the fault read, so each bad case fails
    // for its own reason.
    for (int version : {300, 310, 320, 350, 370, 380}) {
        const std::string body = mini_body(version, [](MiniAdventure&) {});
        LineReader in(body);
        Adventure adv;
        EXPECT_NO_THROW(read_body_legacy(in, adv, version)) << version;
        EXPECT_EQ(adv.rooms.size(), 2u);
    }
    // The default dynamic_object_350 arguments read, so each object case is refused only for the
    // one argument it changes.
    const std::string body = mini_body(350, [](MiniAdventure& m) { m.objects = dynamic_object_350(3, 0); });
    LineReader in(body);
    Adventure adv;
    EXPECT_NO_THROW(read_body_legacy(in, adv, 350));
}

}  // namespace
}  // namespace vortan
