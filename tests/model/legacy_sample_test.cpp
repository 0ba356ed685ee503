// The sample adventure in every older layout, read and compared with the
// records it must become.
#include <gtest/gtest.h>

#include <string>

#include "model/legacy_sample.h"
#include "model/line_io.h"
#include "model/taf_legacy.h"

namespace vortan {
namespace {

// Every version that changed the layout, and one in between.
constexpr int kVersions[] = {300, 310, 320, 321, 322, 323, 324, 330, 331,
                             332, 333, 340, 350, 360, 370, 380};

// Builds a suffix such as "v350", so a failing instance names its layout version.
std::string version_name(const testing::TestParamInfo<int>& info) {
    return "v" + std::to_string(info.param);
}

class LegacySample : public testing::TestWithParam<int> {};

// Starts from a default Adventure, so each field the expected records hold must come from the body
// itself.
Adventure read_sample(int version) {
    const std::string body = test::sample_body(version);  // the reader views these bytes
    LineReader in(body);
    Adventure adv;
    read_body_legacy(in, adv, version);
    return adv;
}

TEST_P(LegacySample, EveryRecordComesOutConverted) {
    const int v = GetParam();
    const Adventure adv = read_sample(v);
    const Adventure expected = test::expected_sample(v);

    // Compared with a literal rather than the expected record: whichever older layout was read,
    // the result must carry the current version text.
    EXPECT_EQ(adv.version, "3.90");
    EXPECT_EQ(adv.intro_text, expected.intro_text);
    EXPECT_EQ(adv.title, expected.title);
    EXPECT_EQ(adv.perspective, expected.perspective);
    EXPECT_EQ(adv.show_exits, expected.show_exits);
    EXPECT_EQ(adv.wait_turns, expected.wait_turns);
    EXPECT_EQ(adv.max_score, expected.max_score);
    EXPECT_EQ(adv.player.max_size, expected.player.max_size);
    // The member checks before each whole-record comparison narrow down a mismatch. The final
    // operator== also catches members that are not listed.
    EXPECT_EQ(adv.player, expected.player);
    // ASSERT, because indexing expected.rooms by i below would run out of range if the counts
    // differed.
    ASSERT_EQ(adv.rooms.size(), expected.rooms.size());
    for (size_t i = 0; i < adv.rooms.size(); ++i) {
        SCOPED_TRACE("room " + std::to_string(i + 1));
        EXPECT_EQ(adv.rooms[i].long_desc, expected.rooms[i].long_desc);
        EXPECT_EQ(adv.rooms[i].extra_desc, expected.rooms[i].extra_desc);
        EXPECT_EQ(adv.rooms[i].exits, expected.rooms[i].exits);
        EXPECT_EQ(adv.rooms[i], expected.rooms[i]);
    }
    ASSERT_EQ(adv.objects.size(), expected.objects.size());
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        SCOPED_TRACE("object " + adv.objects[i].name);
        const Object& got = adv.objects[i];
        const Object& want = expected.objects[i];
        EXPECT_EQ(got.location, want.location);
        EXPECT_EQ(got.parent, want.parent);
        EXPECT_EQ(got.present_in, want.present_in);
        EXPECT_EQ(got.container, want.container);
        EXPECT_EQ(got.surface, want.surface);
        EXPECT_EQ(got.capacity, want.capacity);
        EXPECT_EQ(got.size, want.size);
        EXPECT_EQ(got.weight, want.weight);
        EXPECT_EQ(got.open_state, want.open_state);
        EXPECT_EQ(got, want);
    }
    ASSERT_EQ(adv.tasks.size(), expected.tasks.size());
    for (size_t i = 0; i < adv.tasks.size(); ++i) {
        SCOPED_TRACE("task " + std::to_string(i + 1));
        const Task& got = adv.tasks[i];
        const Task& want = expected.tasks[i];
        EXPECT_EQ(got.commands, want.commands);
        EXPECT_EQ(got.reverse_commands, want.reverse_commands);
        EXPECT_EQ(got.repeat_msg, want.repeat_msg);
        EXPECT_EQ(got.rooms, want.rooms);
        // The restriction and action counts are asserted before their loops for the same reason:
        // want is indexed by the loop counter.
        ASSERT_EQ(got.restrictions.size(), want.restrictions.size());
        for (size_t r = 0; r < got.restrictions.size(); ++r) {
            SCOPED_TRACE("restriction " + std::to_string(r + 1));
            EXPECT_EQ(got.restrictions[r].kind, want.restrictions[r].kind);
            EXPECT_EQ(got.restrictions[r].subject, want.restrictions[r].subject);
            EXPECT_EQ(got.restrictions[r].relation, want.restrictions[r].relation);
            EXPECT_EQ(got.restrictions[r].target, want.restrictions[r].target);
            EXPECT_EQ(got.restrictions[r].message, want.restrictions[r].message);
        }
        ASSERT_EQ(got.actions.size(), want.actions.size());
        for (size_t a = 0; a < got.actions.size(); ++a) {
            SCOPED_TRACE("action " + std::to_string(a + 1));
            EXPECT_EQ(got.actions[a].kind, want.actions[a].kind);
            EXPECT_EQ(got.actions[a].subject, want.actions[a].subject);
            EXPECT_EQ(got.actions[a].relation, want.actions[a].relation);
            EXPECT_EQ(got.actions[a].target, want.actions[a].target);
        }
        EXPECT_EQ(got, want);
    }
    EXPECT_EQ(adv.events, expected.events);
    EXPECT_EQ(adv.characters, expected.characters);
    EXPECT_EQ(adv.room_groups, expected.room_groups);
    EXPECT_EQ(adv.synonyms, expected.synonyms);
    // The signature is checked against a fixed literal for every version rather than taken from
    // expected_sample.
    EXPECT_EQ(adv.signature, "    Tarn    ");
    EXPECT_EQ(adv, expected);
}

TEST_P(LegacySample, EveryShortenedFileIsRefusedAndChangesNothing) {
    const int v = GetParam();
    const std::string body = test::sample_body(v);
    Adventure untouched;
    untouched.title = "Kept";
    // The loop stops at the CRLF that ends the body, so the whole body is never tried. For
    // "a\r\nb\r\n" only the cut "a\r\n" is read: end 1 gives 3 < 6, and end 4 gives 6, which is
    // not below 6.
    for (size_t end = body.find("\r\n"); end + 2 < body.size(); end = body.find("\r\n", end + 2)) {
        SCOPED_TRACE("cut after byte " + std::to_string(end + 2));
        const std::string shortened = body.substr(0, end + 2);
        LineReader in(shortened);
        Adventure adv = untouched;
        // Every prefix must throw FormatError and leave adv equal to the copy titled "Kept", so a
        // refused read writes no partial records.
        EXPECT_THROW(read_body_legacy(in, adv, v), FormatError);
        EXPECT_EQ(adv, untouched);
    }
}

// Runs both TEST_P cases once for each of the sixteen versions in kVersions.
INSTANTIATE_TEST_SUITE_P(EveryOlderVersion, LegacySample, testing::ValuesIn(kVersions), version_name);

TEST(LegacyVersion, TextsAreReadAsHundredths) {
    const struct {
        const char* text;
        int hundredths;
    } cases[] = {{"3.50", 350}, {"3.5", 350}, {" 3.80 ", 380}, {"3.05", 305}, {"3.00", 300},
                 {"3.90", 390}, {"3", -1},    {"3.500", -1},  {"a.bc", -1},  {"", -1},
                 {"3,50", -1},  {"-3.5", -1}, {"10.0", -1}};
    for (const auto& c : cases) EXPECT_EQ(version_hundredths(c.text), c.hundredths) << '"' << c.text << '"';
}

// Only 300 through 389 count as older: 299 and 390 are both refused.
TEST(LegacyVersion, OnlyVersionsBeforeTheCurrentOneAreOlder) {
    EXPECT_FALSE(is_legacy_version(299));
    EXPECT_TRUE(is_legacy_version(300));
    EXPECT_TRUE(is_legacy_version(380));
    EXPECT_TRUE(is_legacy_version(389));
    EXPECT_FALSE(is_legacy_version(390));
    EXPECT_FALSE(is_legacy_version(395));
}

// The text overload must parse "3.50" and give the same records as the integer path with 350.
TEST(LegacyVersion, TheVersionAsTextSelectsTheLayout) {
    const std::string body = test::sample_body(350);
    LineReader in(body);
    Adventure adv;
    read_body_legacy(in, adv, std::string("3.50"));
    EXPECT_EQ(adv, test::expected_sample(350));
}

TEST(LegacyVersion, TheCurrentAndUnknownVersionsAreRefused) {
    // The current, a newer, an older and a non-numeric version are all refused with
    // UnsupportedVersion. The title stays "Kept", so nothing is stored first.
    for (const char* version : {"3.90", "3.95", "2.99", "x"}) {
        const std::string body = test::sample_body(380);
        LineReader in(body);
        Adventure adv;
        adv.title = "Kept";
        EXPECT_THROW(read_body_legacy(in, adv, std::string(version)), UnsupportedVersion) << version;
        EXPECT_EQ(adv.title, "Kept");
    }
}

}  // namespace
}  // namespace vortan
