/*
 * Checks that tile_vertically gives n windows full-height columns of width w/n, puts the remainder
 * in the last column (100 across 3 gives 33, 33, 34), and returns nothing for zero windows or zero
 * width.
 */
#include <gtest/gtest.h>

#include "generator/window_arrangement.h"

namespace vortan::test {
namespace {

TEST(TileVertically, EachVisibleWindowGetsAnEqualColumn) {
    EXPECT_EQ(tile_vertically(2, 800, 600),
              (std::vector<WindowRect>{{0, 0, 400, 600}, {400, 0, 400, 600}}));
    EXPECT_EQ(tile_vertically(3, 100, 50),
              (std::vector<WindowRect>{{0, 0, 33, 50}, {33, 0, 33, 50}, {66, 0, 34, 50}}));
    EXPECT_TRUE(tile_vertically(0, 800, 600).empty());
    EXPECT_TRUE(tile_vertically(2, 0, 600).empty());
}

}  // namespace
}  // namespace vortan::test
