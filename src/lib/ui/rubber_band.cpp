/*
 * Turns a mouse drag on a canvas into a rectangle that a callback receives at the end. The canvas
 * is given a drag object that keeps the anchor and the moving corner: Move updates the corner,
 * Draw shows the outline and Finish reports the normalised rectangle. RectDrag follows the pointer
 * freely and inverts its outline, while ConfinedDrag holds both corners within an area and draws
 * in blue.
 */
#include "lib/ui/rubber_band.h"

#include <QPainter>

#include "lib/ui/qt_geometry.h"

namespace vorn {
namespace {

class RectDrag : public Drag {
 public:
  RectDrag(Point anchor, RectDragged done) : anchor_(anchor), corner_(anchor), done_(std::move(done)) {}

  void Move(QPoint point) override { corner_ = FromQt(point); }
  void Draw(QPainter& painter) const override { InvertRectFrame(painter, Dragged()); }
  void Finish() override { done_(Dragged()); }
  bool EndsWith(Qt::MouseButton button) const override { return button == Qt::LeftButton || button == Qt::RightButton; }

 protected:
  Rect Dragged() const { return NormalizeRect({anchor_.x, anchor_.y, corner_.x, corner_.y}); }

 private:
  Point anchor_;
  Point corner_;
  RectDragged done_;
};

class ConfinedDrag : public RectDrag {
 public:
  // The anchor is confined as well, so a drag that starts beside the area begins at its edge.
  ConfinedDrag(Point anchor, const Rect& area, RectDragged done)
      : RectDrag(Confine(anchor, area), std::move(done)), area_(area) {}

  void Move(QPoint point) override { RectDrag::Move(ToQt(Confine(FromQt(point), area_))); }
  void Draw(QPainter& painter) const override {
    painter.setPen(QPen(Qt::blue, 1, Qt::DotLine));
    DrawRectOutline(painter, Dragged());
  }
  bool EndsWith(Qt::MouseButton button) const override { return button == Qt::LeftButton; }

 private:
  static Point Confine(Point point, const Rect& area) {
    // For an area from 10 to 110, an x of 3 becomes 10 and one of 200 becomes 110; the right and
    // bottom edges themselves can be reached.
    return {std::max(area.left, std::min(point.x, area.right)), std::max(area.top, std::min(point.y, area.bottom))};
  }

  Rect area_;
};

}  // namespace

void DragRubberBand(Canvas& canvas, Point start, Point scroll, RectDragged done) {
  // The drag runs in canvas coordinates, and the scroll position captured at its start is added
  // only to the result: a left edge of 20 with a scroll of 100 is reported as 120.
  canvas.BeginDrag(std::make_unique<RectDrag>(
      start, [scroll, done = std::move(done)](const Rect& rect) { done(rect.Shifted(scroll.x, scroll.y)); }));
}

void TrackRectangle(Canvas& canvas, Point start, const Rect& area, RectDragged done) {
  canvas.BeginDrag(std::make_unique<ConfinedDrag>(start, area, std::move(done)));
}

void InvertRectFrame(QPainter& painter, const Rect& rect) {
  if (rect.IsEmpty()) return;
  // The four strips each take one corner and never overlap, because a pixel inverted twice would
  // look untouched. The top strip has the top left corner, the right one the top right, the bottom
  // one the bottom right and the left one the bottom left.
  InvertRect(painter, {rect.left, rect.top, rect.Width(), 1});
  InvertRect(painter, {rect.right, rect.top, 1, rect.Height()});
  InvertRect(painter, {rect.left + 1, rect.bottom, rect.Width(), 1});
  InvertRect(painter, {rect.left, rect.top + 1, 1, rect.Height()});
}

void DrawRectOutline(QPainter& painter, const Rect& rect) {
  if (rect.IsEmpty()) return;
  // Without this, drawRect would fill the inside with whatever brush the painter holds.
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(ToQt(rect));
}

}  // namespace vorn
