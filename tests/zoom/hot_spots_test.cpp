/*
 * Checks which hot spot a click in the window meets and where the caret goes when a spot is
 * selected. Both tests use one fixed view, so spots are given in page pixels and clicks and carets
 * in window pixels.
 */
#include "zoom/hot_spots.h"

#include <gtest/gtest.h>

#include "tests/zoom/fixtures.h"

namespace vorn::zoom {
namespace {

// Twice the size; page pixel (100, 100) lies in the window's corner.
constexpr Rect kWindow{0, 0, 200, 200};
// Window = (page - 100) * 2, so page pixel (130, 120) lies at (60, 40).
constexpr PageView kShown{{100, 100, 200, 200}, kWindow};

PictureHotSpot Triangle(Point a, Point b, Point c) {
  const auto [left, right] = std::minmax({a.x, b.x, c.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
  return {PictureHotSpotKind::Message, 3, {left, top, right, bottom}, {a, b, c}};
}

TEST(ZoomHotSpots, TheFirstInTheTableWinsAClick) {
  const PictureHotSpot spots[] = {RectangleSpot({190, 190, 110, 110}), RectangleSpot({110, 110, 130, 130}),
                                  Triangle({110, 110}, {190, 110}, {110, 190})};
  // Click (60, 60) is page (130, 130), the far corner of the second spot, which still belongs to
  // it. One pixel on, only the triangle is left. Page (175, 175) lies beyond the triangle's long
  // side, and the first spot, with its corners swapped, is not hit there either.
  EXPECT_EQ(HitTestZoomHotSpot(spots, kShown, {60, 60}), &spots[1]);
  EXPECT_EQ(HitTestZoomHotSpot(spots, kShown, {61, 60}), &spots[2]);
  EXPECT_EQ(HitTestZoomHotSpot(spots, kShown, {150, 150}), nullptr);
}

// A rectangle's caret is the centre of its visible part: 180 to 200 by 110 to 130 gives page (190,
// 120), window (180, 40). The triangles expect the middle of their first side, then a visible
// corner, then the centre of the view if the spot covers it. The last triangle's box reaches into
// the view but its area does not.
TEST(ZoomHotSpots, TheCaretGoesToAVisiblePlace) {
  const struct {
    PictureHotSpot spot;
    std::optional<Point> caret;
  } cases[] = {
      {RectangleSpot({180, 110, 220, 130}), Point{180, 40}},
      {RectangleSpot({0, 0, 900, 900}), Point{100, 100}},
      {RectangleSpot({201, 110, 220, 130}), std::nullopt},
      {Triangle({110, 110}, {130, 120}, {110, 130}), Point{40, 30}},
      {Triangle({0, 0}, {130, 120}, {0, 50}), Point{60, 40}},
      {Triangle({50, 150}, {850, 150}, {400, 900}), Point{100, 100}},
      {Triangle({0, 150}, {150, 0}, {0, 0}), std::nullopt},
      {PictureHotSpot{.box = {110, 110, 130, 130}}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto selection = SelectNextZoomHotSpot({&c.spot, 1}, kShown, kWindow, 0);
    EXPECT_EQ(selection ? std::optional(selection->caret) : std::nullopt, c.caret) << &c - cases;
  }
}

}  // namespace
}  // namespace vorn::zoom
