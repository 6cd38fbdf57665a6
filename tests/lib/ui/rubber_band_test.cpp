/*
 * Drags out rectangles on an empty canvas, starting each drag by a call and ending it by a button
 * release.
 */
#include "lib/ui/rubber_band.h"

#include <gtest/gtest.h>

#include <QTest>

namespace vorn {
namespace {

class Blank : public Canvas {
  void Render(QPainter& /*painter*/) override {}
};

TEST(RubberBand, GivesANormalisedRectangleScrolledOrConfined) {
  Blank canvas;
  canvas.show();
  Rect dragged;
  const auto keep = [&](const Rect& rect) { dragged = rect; };

  DragRubberBand(canvas, {20, 30}, {100, 50}, keep);
  QTest::mouseRelease(&canvas, Qt::MiddleButton, {}, {15, 15});
  QTest::mouseRelease(&canvas, Qt::RightButton, {}, {10, 10});
  // The middle button did not end the drag. The corners (10, 10) and (20, 30) are put in order and
  // moved by (100, 50).
  EXPECT_EQ(dragged, (Rect{110, 60, 120, 80}));

  TrackRectangle(canvas, {20, 30}, {15, 0, 50, 50}, keep);
  QTest::mouseRelease(&canvas, Qt::RightButton, {}, {40, 40});
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, {5, 90});
  // Here the right button is ignored too, and the end point (5, 90) is pulled into the limits, to
  // (15, 50).
  EXPECT_EQ(dragged, (Rect{15, 30, 20, 50}));
  EXPECT_FALSE(canvas.IsDragging());
}

}  // namespace
}  // namespace vorn
