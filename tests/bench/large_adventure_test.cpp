// The benchmarks' large adventure must stay a valid adventure, or the
// figures measured on it mean nothing.
#include "large_adventure.h"

#include <gtest/gtest.h>

#include "model/line_io.h"
#include "model/scrambler.h"
#include "model/taf_body.h"
#include "model/taf_reader.h"

namespace vortan::bench {
namespace {

// Checks the default generator's counts and the shape of each task. It then writes the body,
// scrambles it and loads it the way the runner does, expecting all objects to survive.
TEST(LargeAdventure, HasTheAdvertisedSizeAndLoadsInTheRunner) {
    const Adventure adv = make_large_adventure();
    EXPECT_EQ(adv.rooms.size(), 2000u);
    EXPECT_EQ(adv.objects.size(), 5000u);
    ASSERT_EQ(adv.tasks.size(), 5000u);
    for (const Task& t : adv.tasks) {
        ASSERT_EQ(t.restrictions.size(), 5u);
        ASSERT_EQ(t.actions.size(), 5u);
        // Every task fills command slot 9 and leaves slot 10 empty.
        ASSERT_FALSE(t.commands[9].empty());
        ASSERT_TRUE(t.commands[10].empty());
    }
    EXPECT_NO_THROW(check_stored_references(adv));

    LineWriter out;
    write_body(out, adv);
    Adventure loaded;
    // The loader is given a lambda returning 0.25. On failure, the load's notice text, if any, is
    // printed.
    const PlayLoad load = load_for_play_from_bytes("large.taf", scrambled(out.bytes()), loaded, [] { return 0.25; });
    ASSERT_TRUE(load.ok()) << (load.notice ? load.notice->text : "");
    EXPECT_EQ(loaded.objects.size(), 5000u);
}

TEST(LargeAdventure, IsTheSameEveryTime) {
    // Generation is deterministic: two default builds compare equal, and a small custom size still
    // produces valid stored references.
    EXPECT_TRUE(make_large_adventure() == make_large_adventure());
    LargeAdventureSize small;
    small.rooms = 10;
    small.objects = 30;
    small.tasks = 20;
    const Adventure a = make_large_adventure(small);
    EXPECT_EQ(a.rooms.size(), 10u);
    EXPECT_NO_THROW(check_stored_references(a));
}

}  // namespace
}  // namespace vortan::bench
