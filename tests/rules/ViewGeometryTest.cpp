// The hit tests of the board and the rack at their edges: the leading margins count as
// the first line, the trailing pixels hit nothing.
#include <gtest/gtest.h>

#include "views/ViewGeometry.h"

using namespace vorpane::geometry;

namespace {

TEST(ViewGeometry, BoardLinesAtTheEdges) {
  const std::pair<int, int> cases[] = {{0, 1}, {8, 1}, {9, 1}, {53, 1}, {54, 2}, {413, 9},
                                       {414, 10}, {458, 10}, {459, 11}, {468, 11}, {-36, 0}};
  for (auto [pixel, line] : cases) EXPECT_EQ(BoardLineAt(pixel), line) << "pixel " << pixel;
  int row = 0, col = 0;
  EXPECT_TRUE(BoardSquareAt(458, 0, row, col));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 10);
  EXPECT_FALSE(BoardSquareAt(459, 200, row, col));
  EXPECT_FALSE(BoardSquareAt(200, 459, row, col));
}

TEST(ViewGeometry, RackSlotsAtTheEdges) {
  struct Case {
    int x, y, slot;
  } cases[] = {{0, 0, 1},   {8, 30, 1},  {53, 30, 1}, {54, 30, 2}, {323, 30, 7},
               {324, 30, 0}, {30, 53, 1}, {30, 54, 0}, {30, 61, 0}};
  for (const Case &k : cases) EXPECT_EQ(RackSlotAt(k.x, k.y), k.slot) << k.x << "," << k.y;
}

}  // namespace
