/*
 * Checks the arithmetic that zooms and scrolls a view, a rectangle in page pixels, and turns it
 * into a scroll bar position and back. The functions keep no state, so each expectation stands
 * alone.
 */
#include "zoom/view_moves.h"

#include <gtest/gtest.h>

namespace vorn::zoom {
namespace {

constexpr Size kPage{2000, 3000};

TEST(ViewMoves, ZoomingAndScrollingStayOnThePage) {
  const Rect view{100, 1000, 1100, 1300};
  // 40 percent of 1000 by 300 comes off, half on each side: 200 and 60. Zooming out would put the
  // left edge at -100, so the view moves right and keeps its width of 1400.
  EXPECT_EQ(ZoomedView(view, 40, kPage), (Rect{300, 1060, 900, 1240}));
  EXPECT_EQ(ZoomedView(view, -40, kPage), (Rect{0, 940, 1400, 1360}));
  EXPECT_EQ(ZoomedView(WholePage(kPage), -80, kPage), WholePage(kPage));

  EXPECT_EQ(ScrolledView(view, Axis::Vertical, Scroll::LineOn, kPage), view.Shifted(0, 30));
  EXPECT_EQ(ScrolledView(view, Axis::Vertical, Scroll::PageBack, kPage), view.Shifted(0, -230));
  // The bottom edge goes from 1300 to the page's 3000.
  EXPECT_EQ(ScrolledView(view, Axis::Vertical, Scroll::End, kPage), view.Shifted(0, 1700));
  EXPECT_EQ(ScrolledView(view, Axis::Horizontal, Scroll::PageBack, kPage), view.Shifted(-100, 0));

  EXPECT_EQ(ViewAtThumb(view, Axis::Vertical, 50, kPage), view.Shifted(0, 500));
  // 90 percent of 2000 would be 1800, but a view 1000 wide can start at 1000 at most.
  EXPECT_EQ(ViewAtThumb(view, Axis::Horizontal, 90, kPage), view.Shifted(900, 0));
  EXPECT_EQ(ThumbOfView(view, Axis::Vertical, kPage), 33);
  // A view that touches the far edge puts the thumb at 100, although 1000 of 2000 would be 50.
  EXPECT_EQ(ThumbOfView(view.Shifted(900, 0), Axis::Horizontal, kPage), 100);
}

TEST(ViewMoves, TooSmallAViewIsRefusedButNeverTheWholePage) {
  EXPECT_TRUE(IsTooSmall({0, 0, 19, 500}, {800, 600}, kPage));
  EXPECT_TRUE(IsTooSmall({0, 0, 500, 29}, {800, 600}, kPage));
  EXPECT_FALSE(IsTooSmall({0, 0, 20, 30}, {800, 600}, kPage));
  // 9 is more than a hundredth of this page, so the refusal comes from the other size, 600 by 600.
  EXPECT_TRUE(IsTooSmall({0, 0, 9, 9}, {600, 600}, {800, 800}));
  EXPECT_FALSE(IsTooSmall({0, 0, 10, 10}, {640, 640}, {800, 800}));
  EXPECT_FALSE(IsTooSmall({0, 0, 8, 2}, {800, 600}, {8, 2}));
}

}  // namespace
}  // namespace vorn::zoom
