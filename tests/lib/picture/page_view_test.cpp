/*
 * Checks the arithmetic between page pixels and window pixels: fitting a wanted area to a window,
 * mapping both ways, and framing the view in a thumbnail.
 */
#include "lib/picture/page_view.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(PageView, TheViewTakesTheWindowsProportionsAsFarAsThePageAllows) {
  const Size page{2544, 3300};
  const struct {
    Rect wanted;
    Size window;
    Rect view;
    Rect target;
  } cases[] = {
      {WholePage(page), {1000, 600}, WholePage(page), {269, 0, 731, 600}},
      {WholePage(page), {500, 1000}, WholePage(page), {0, 176, 500, 824}},
      {{1000, 1000, 1100, 1300}, {1000, 600}, {800, 1000, 1300, 1300}, {0, 0, 1000, 600}},
      {{0, 0, 100, 300}, {1000, 600}, {0, 0, 500, 300}, {0, 0, 1000, 600}},
      {{0, 3290, 1000, 3300}, {1000, 600}, {0, 2700, 1000, 3300}, {0, 0, 1000, 600}},
      {{2544, 3300, 2544, 3300}, {100, 100}, {2543, 3299, 2544, 3300}, {0, 0, 100, 100}},
      {WholePage(page), {0, 0}, WholePage(page), {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    const PageView fitted = FitPageView(c.wanted, c.window, page);
    EXPECT_EQ(fitted.view, c.view) << &c - cases;
    EXPECT_EQ(fitted.target, c.target) << &c - cases;
  }
}

TEST(PageView, MapsBothWaysAndFramesTheViewInsideTheThumbnail) {
  const PageView shown{{100, 200, 500, 600}, {10, 0, 110, 100}};
  // Four page pixels make one window pixel. Left of the view the result is rounded down, not
  // towards zero: 99 gives 9, not 10.
  EXPECT_EQ(shown.ToWindow(Rect{99, 200, 300, 599}), (Rect{9, 0, 60, 99}));
  EXPECT_EQ(shown.ToPage(Point{60, 25}), (Point{300, 300}));
  EXPECT_EQ(shown.DraggedView({20, 10, 60, 25}), (Rect{140, 240, 300, 300}));

  const PageView thumbnail{{0, 0, 1000, 2000}, {30, 0, 80, 100}};
  // Edges stop at the thumbnail's last pixel, 79 and 99, so the frame remains visible; the edge at
  // 40 below is not moved.
  EXPECT_EQ(LocatorFrame(thumbnail, thumbnail.view), (Rect{30, 0, 79, 99}));
  EXPECT_EQ(LocatorFrame(thumbnail, {500, 400, 501, 800}), (Rect{55, 20, 55, 40}));
}

}  // namespace
}  // namespace vorn
