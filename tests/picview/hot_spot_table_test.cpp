/*
 * Checks the table of hot spots without a window: hit testing, the caret that the keyboard moves,
 * and scaling. The caret and the current record are positions in the table, so deletions have to
 * adjust them.
 */
#include "picview/hot_spot_table.h"

#include "tests/picview/viewer_fixture.h"

namespace vorn::picview {
namespace {

TEST(HotSpotTable, TheEarliestHitBecomesCurrentAndAMissChangesNothing) {
  HotSpotTable table({Spot({{0, 0}, {10, 10}}), Spot({{5, 5}, {30, 30}}), Spot({{40, 0}, {60, 20}, {40, 20}})});
  // The point lies on the edge of the first and inside the second.
  EXPECT_EQ(table.HitTestPictureHotSpots({10, 10}), 0U);
  EXPECT_EQ(table.HitTestPictureHotSpots({11, 10}), 1U);
  EXPECT_EQ(table.HitTestPictureHotSpots({45, 15}), 2U);
  // Inside the triangle's box but outside its outline.
  EXPECT_EQ(table.HitTestPictureHotSpots({55, 5}), std::nullopt);
  EXPECT_EQ(table.Current(), 2U);
}

TEST(HotSpotTable, TheCaretWrapsAndStaysOnARecordThroughDeletions) {
  HotSpotTable table({Spot({{0, 0}, {10, 10}}), Spot({{20, 20}, {31, 41}}), Spot({{50, 50}, {60, 60}})});
  for (int i = 0; i < 5; ++i) table.NextHotSpot();
  EXPECT_EQ(table.Caret(), 2U);
  table.DeletePictureHotSpot(2);
  // Five steps over three records end on the last; deleting it moves the caret to the one before.
  // The centre 25.5, 30.5 is truncated.
  EXPECT_EQ(table.CaretCentre(), (Point{25, 30}));
  EXPECT_EQ(table.Current(), 1U);

  table.DeletePictureHotSpot(0);
  table.Rescale(2, 1);
  EXPECT_EQ(ShapeOf(table[table.Caret()]), (Shape{{40, 20}, {62, 41}}));
  table.DeletePictureHotSpot(0);
  table.NextHotSpot();
  EXPECT_EQ(table.Caret(), 0U);
}

TEST(HotSpotTable, RescalingTruncatesButDoesNotCreep) {
  const PictureHotSpot triangle = Spot({{101, 7}, {-33, 299}, {32000, 100}});
  HotSpotTable table({triangle});
  table.Rescale(0.5, 0.3);
  EXPECT_EQ(ShapeOf(table[0]), (Shape{{50, 2}, {-16, 89}, {16000, 30}}));
  EXPECT_EQ(table[0].box, (Rect{-16, 2, 16000, 89}));
  table.Rescale(4, 1 / 0.3);
  // The factors multiply to 2, and 64000 is held at the limit of 16 bits.
  EXPECT_EQ(table[0].points[2].x, 32767);
  table.Rescale(0.5, 1);

  int size = 400;
  for (int step = 1; step <= 5000; ++step) {
    // The factors multiply back to 1 except for rounding in the doubles, and 101 must still not
    // truncate to 100.
    const int next = step == 5000 ? 400 : 3 + step * 37 % 1900;
    const double factor = static_cast<double>(next) / std::exchange(size, next);
    table.Rescale(factor, factor);
  }
  EXPECT_EQ(table[0], triangle);
}

}  // namespace
}  // namespace vorn::picview
