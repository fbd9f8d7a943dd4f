// The grid that files texts' boxes must hand a search every filed box that
// meets it, by BoxesMeet's own answer, and each of them once: a box missed
// would let a label be placed over another.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "drawing/box_grid.h"
#include "drawing/text_outline.h"

namespace {

using drawing::BoxesMeet;
using drawing::BoxGrid;
using drawing::OutlineBox;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Files `filed`, then searches for each of `searches` and checks that the
// boxes tested are exactly those BoxesMeet says meet it, each once.
void ExpectSameAsEveryPair(const std::vector<OutlineBox>& filed,
                           const std::vector<OutlineBox>& searches) {
  BoxGrid grid;
  for (const OutlineBox& box : filed) grid.Add(box);
  for (const OutlineBox& search : searches) {
    std::map<std::size_t, int> tested;
    EXPECT_FALSE(grid.AnyMeeting(search, [&](std::size_t i) {
      ++tested[i];
      return false;
    }));
    for (std::size_t i = 0; i < filed.size(); ++i) {
      const int expected = BoxesMeet(search, filed[i]) ? 1 : 0;
      EXPECT_EQ(tested[i], expected)
          << "search [" << search.left << ", " << search.right << "] x [" << search.bottom
          << ", " << search.top << "], box " << i << " [" << filed[i].left << ", "
          << filed[i].right << "] x [" << filed[i].bottom << ", " << filed[i].top << "]";
    }
  }
}

TEST(BoxGrid, FindsBoxesThatOnlyTouchAcrossACellsEdge) {
  // Cells are a quarter wide: 0.25 and 0.5 are edges between them, 0.3 is
  // not.
  const std::vector<OutlineBox> filed = {
      {0.1, 0.25, 0.1, 0.2},   // its right side on a cell's edge
      {0.3, 0.4, 0.25, 0.4},   // its bottom on a cell's edge
      {0.5, 0.6, 0.5, 0.6},    // its corner on a cell's corner
      {-0.2, 0.3, 0.6, 0.7},   // across the origin's column
      {0.25, 0.25, 1, 1},      // a single point on an edge
  };
  const std::vector<OutlineBox> searches = {
      {0.25, 0.35, 0.1, 0.2},                        // touches the first at x = 0.25
      {std::nextafter(0.25, 1.0), 0.35, 0.1, 0.2},   // a hair beyond it
      {0.3, 0.4, 0.1, 0.25},                         // touches the second at y = 0.25
      {0.4, 0.5, 0.4, 0.5},                          // corner to corner with the third
      {0.3, 0.45, 0.7, 0.8},                         // touches the fourth at x = 0.3
      {0, 0.25, 0.9, 1},                             // reaches the point
      {-1, 1, -1, 1},                                // over them all
  };
  ExpectSameAsEveryPair(filed, searches);
}

TEST(BoxGrid, FindsBoxesFarOffWideOrNotNumbers) {
  const std::vector<OutlineBox> filed = {
      {4.1, 4.2, 0.1, 0.2},       // a whole wrap of the grid away from the next
      {0.1, 0.2, 0.1, 0.2},
      {-8, 8, 0.1, 0.2},          // wider than the grid's wrap
      {-3, 3, 0.3, 0.4},          // its ends' cells a wrap and a half apart
      {-kInf, kInf, -kInf, kInf},  // everywhere
      {kNaN, 0.2, 0.1, 0.2},      // BoxesMeet still answers for some boxes
      {0.1, 0.2, kNaN, kNaN},
      {0.3, 0.2, 0.1, 0.2},       // its sides out of order
      {-1e300, -1e300, 1e300, 1e300},
      {-5.05, -4.95, -5.05, -4.95},
  };
  const std::vector<OutlineBox> searches = {
      {0.15, 0.18, 0.15, 0.18},  {4.1, 4.2, 0.1, 0.2},   {0.2, 0.3, 0.1, 0.2},
      {-5, -4.9, -5, -4.9},      {kNaN, kNaN, kNaN, kNaN}, {0.3, 0.1, 0.1, 0.2},
      {-1e300, 1e300, 0, 1},     {100, 101, 100, 101},    {1.05, 1.1, 0.35, 0.36},
  };
  ExpectSameAsEveryPair(filed, searches);
}

TEST(BoxGrid, AgreesWithEveryPairOnALatticeOfBoxes) {
  // Small boxes whose sides fall on cells' edges and between them, filed
  // and searched alike.
  std::vector<OutlineBox> boxes;
  for (int i = -12; i <= 12; ++i) {
    for (int j = -6; j <= 6; ++j) {
      const double x = i * 0.0625;
      const double y = j * 0.125 + 0.01 * (i % 3);
      boxes.push_back({x, x + 0.0625 * (1 + (i + j + 24) % 5), y, y + 0.05 * (1 + (j + 6) % 4)});
    }
  }
  ExpectSameAsEveryPair(boxes, boxes);
}

TEST(BoxGrid, StopsAtTheFirstBoxThatPasses) {
  BoxGrid grid;
  grid.Add({0, 1, 0, 1});
  grid.Add({0.5, 1.5, 0.5, 1.5});
  int tested = 0;
  EXPECT_TRUE(grid.AnyMeeting({0.6, 0.7, 0.6, 0.7}, [&](std::size_t) {
    ++tested;
    return true;
  }));
  EXPECT_EQ(tested, 1);
  EXPECT_FALSE(grid.AnyMeeting({3, 4, 3, 4}, [](std::size_t) { return true; }));
}

}  // namespace
