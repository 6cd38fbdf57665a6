// The client area: draws the picture, the outlines and the caret, and takes the mouse.
#pragma once

#include <span>

#include "picview/viewer.h"
#include "picview/viewer_editor.h"
#include "platform/gui/canvas.h"

namespace vorn::picview {

class PictureCanvas : public Canvas {
 public:
  explicit PictureCanvas(Viewer& viewer);

  void SetEditor(ViewerEditor* editor) { editor_ = editor; }
  void SetScroll(Point position);
  // Display coordinates are the canvas's plus this.
  Point Scroll() const { return scroll_; }
  // In display coordinates.
  Rect VisibleRect() const { return Rect::At(scroll_.x, scroll_.y, width(), height()); }

  // Shows the caret where the table has it, as long as the outlines are shown.
  void UpdateCaret();
  // Runs the work after the click that is being handled: a dialog must not open in the middle of one.
  void AfterClick(std::function<void()> work);

 private:
  void Render(QPainter& painter) override;
  void Rendered() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}

  void PaintPicture(QPainter& painter);
  void LeftButtonDown(Point point);
  Point DisplayPoint(const QMouseEvent& event) const;
  bool IsEditing() const { return editor_ && editor_->IsOn(); }

  Viewer& viewer_;
  ViewerEditor* editor_ = nullptr;
  Point scroll_;
  // The bitmap whose bands failed and were reported: the paint that follows its box would only raise it again.
  std::weak_ptr<const BitmapBands> reportedBands_;
};

// Lines from the first point to the last, broken as the style says. The gaps are white, to show on any picture.
void DrawPolyline(QPainter& painter, std::span<const Point> points, QColor color, Qt::PenStyle style);
void DrawClosedPolygon(QPainter& painter, std::span<const Point> points, QColor color, Qt::PenStyle style);

}  // namespace vorn::picview
