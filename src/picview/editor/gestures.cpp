/*
 * Turns pointer moves and clicks into a new shape for a hot spot. The base class takes the events,
 * shifts the pointer into display coordinates and asks the subclass whether a click ends the
 * gesture. The subclasses work on the shared shape_ and draw the feedback. What shape_ holds at
 * the end goes to the site's callback, and an empty one says that the gesture was given up.
 */
#include "picview/editor/gestures.h"

#include <cmath>

#include <QPainter>

#include "lib/ui/rubber_band.h"
#include "picview/picture_canvas.h"

namespace vorn::picview {
namespace {

using Shape = std::vector<Point>;

constexpr size_t kFewestPolygonPoints = 3;
constexpr int kHandleReach = 5;
constexpr Qt::GlobalColor kNewPlace = Qt::blue;
constexpr Qt::GlobalColor kOldPlace = Qt::red;

Shape ShapeOf(const PictureHotSpot& spot) { return {spot.Points().begin(), spot.Points().end()}; }

// Needs two points at least and ignores further ones.
Rect RectOf(const Shape& corners) { return NormalizeRect({corners[0].x, corners[0].y, corners[1].x, corners[1].y}); }

// Of equally near ones, the first.
size_t NearestVertex(Point point, const Shape& polygon) {
  const auto distance = [&](Point vertex) { return std::hypot(vertex.x - point.x, vertex.y - point.y); };
  return std::ranges::min_element(polygon, {}, distance) - polygon.begin();
}

// Works in display coordinates, and knows only the left and the right button.
class Gesture : public Drag {
 public:
  Gesture(GestureSite site, Shape shape, Point pointer)
      : shape_(std::move(shape)), pointer_(pointer), site_(std::move(site)) {}

  // With the view's left edge at 100, a pointer at 20 in the window is at 120 in the picture.
  void Move(QPoint point) final { pointer_ = {point.x() + site_.view.left, point.y() + site_.view.top}; }
  bool EndsWith(Qt::MouseButton /*button*/) const final { return false; }
  bool Press(Qt::MouseButton button) final {
    return (button == Qt::LeftButton && LeftClick()) || (button == Qt::RightButton && RightClick());
  }
  void Draw(QPainter& painter) const final {
    // The opposite of the shift in Move, so that subclasses draw in the coordinates in which they
    // keep their points.
    painter.translate(-site_.view.left, -site_.view.top);
    DrawFeedback(painter);
  }
  void Finish() final { site_.done(shape_); }

 protected:
  // Both are true when the gesture is over; the shape is then its result.
  virtual bool LeftClick() = 0;
  virtual bool RightClick() {
    shape_.clear();
    return true;
  }
  virtual void DrawFeedback(QPainter& painter) const = 0;
  const Rect& View() const { return site_.view; }

  Shape shape_;
  Point pointer_;

 private:
  GestureSite site_;
};

class PolygonEntry : public Gesture {
 public:
  using Gesture::Gesture;

 private:
  bool LeftClick() override {
    // The click that finds the polygon full ends it, and its own point is not added.
    if (std::ssize(shape_) == PictureHotSpot::kMostPoints) return true;
    shape_.push_back(pointer_);
    return false;
  }
  // With two points or fewer the base class clears the shape, which gives the polygon up.
  bool RightClick() override { return shape_.size() >= kFewestPolygonPoints || Gesture::RightClick(); }
  void DrawFeedback(QPainter& painter) const override {
    Shape line = shape_;
    line.push_back(pointer_);
    DrawPolyline(painter, line, kNewPlace, Qt::DotLine);
  }
};

class RectangleResize : public Gesture {
 public:
  using Gesture::Gesture;

 private:
  bool LeftClick() override {
    const Rect band = Band();
    shape_ = {{band.left, band.top}, {band.right, band.bottom}};
    return true;
  }
  void DrawFeedback(QPainter& painter) const override { InvertRectFrame(painter, Band()); }

  Rect Band() const { return RectOf({InView(shape_[0]), InView(pointer_)}); }
  Point InView(Point point) const {
    // Right and bottom lie just outside the view, so one from 0 to 640 lets x reach 639. The view
    // must not be empty, as std::clamp needs its bounds in order.
    return {std::clamp(point.x, View().left, View().right - 1), std::clamp(point.y, View().top, View().bottom - 1)};
  }
};

class ShapeMove : public Gesture {
 public:
  ShapeMove(GestureSite site, const PictureHotSpot& spot, Point grip)
      : Gesture(std::move(site), ShapeOf(spot), grip), grip_(grip), isRectangle_(spot.IsRectangle()) {}

 private:
  bool LeftClick() override {
    shape_ = Moved();
    return true;
  }
  void DrawFeedback(QPainter& painter) const override {
    if (isRectangle_) {
      InvertRectFrame(painter, RectOf(shape_));
      // Until the pointer leaves the grip both frames coincide, and inverting the same pixels
      // twice would make the frame vanish.
      if (pointer_ != grip_) InvertRectFrame(painter, RectOf(Moved()));
    } else {
      DrawClosedPolygon(painter, shape_, kOldPlace, Qt::DotLine);
      DrawClosedPolygon(painter, Moved(), kNewPlace, Qt::DotLine);
    }
  }

  Shape Moved() const {
    Shape moved = shape_;
    // Counts from the grip and the unmoved shape, so moves don't add up: a grip at (10, 10) and a
    // pointer at (14, 7) shift each point by 4 and -3.
    for (Point& point : moved) point = {point.x + pointer_.x - grip_.x, point.y + pointer_.y - grip_.y};
    return moved;
  }

  Point grip_;
  bool isRectangle_;
};

class VertexEditing : public Gesture {
 public:
  using Gesture::Gesture;

 private:
  bool LeftClick() override {
    if (carrying_) {
      shape_[selected_] = pointer_;
      carrying_ = false;
    } else if (Handle().Touches(pointer_)) {
      carrying_ = true;
    } else {
      selected_ = NearestVertex(pointer_, shape_);
    }
    return false;
  }
  // While a vertex is carried, shape_ still has its old place, so dropping the flag puts it back.
  // Otherwise this ends the gesture and keeps the changes made so far.
  bool RightClick() override { return !std::exchange(carrying_, false); }
  void DrawFeedback(QPainter& painter) const override {
    Shape shown = shape_;
    if (carrying_) shown[selected_] = pointer_;
    DrawClosedPolygon(painter, shown, kNewPlace, Qt::DotLine);
    if (!carrying_) InvertRectFrame(painter, Handle());
  }

  Rect Handle() const {
    const Point vertex = shape_[selected_];
    return {vertex.x - kHandleReach, vertex.y - kHandleReach, vertex.x + kHandleReach, vertex.y + kHandleReach};
  }

  size_t selected_ = 0;
  bool carrying_ = false;
};

}  // namespace

std::unique_ptr<Drag> EnterPolygon(GestureSite site, Point first) {
  return std::make_unique<PolygonEntry>(std::move(site), Shape{first}, first);
}

std::unique_ptr<Drag> ResizeRectangle(GestureSite site, const PictureHotSpot& spot) {
  // The pointer starts at the second corner, so the first band drawn is the rectangle as it is.
  return std::make_unique<RectangleResize>(std::move(site), ShapeOf(spot), spot.points[1]);
}

std::unique_ptr<Drag> MoveShape(GestureSite site, const PictureHotSpot& spot, Point grip) {
  return std::make_unique<ShapeMove>(std::move(site), spot, grip);
}

std::unique_ptr<Drag> EditPolygonVertices(GestureSite site, const PictureHotSpot& spot) {
  return std::make_unique<VertexEditing>(std::move(site), ShapeOf(spot), spot.points[0]);
}

}  // namespace vorn::picview
