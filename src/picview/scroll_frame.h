// The scroll bars around the picture, which come and go as they are needed.
#pragma once

#include <functional>

#include <QScrollBar>

#include "lib/geometry.h"

namespace vorn::picview {

class ScrollFrame : public QWidget {
 public:
  using Step = QAbstractSlider::SliderAction;

  // Takes the content over and keeps it filling the room that the bars leave.
  ScrollFrame(QWidget* content, const std::function<void(Point position)>& scrolled);

  // The content has its new size when this returns, also while the window is hidden.
  void SetScrollRanges(Size extent);
  bool HasScrollBars() const { return !horizontal_->isHidden() || !vertical_->isHidden(); }
  Point Position() const { return {horizontal_->value(), vertical_->value()}; }
  void Scroll(Qt::Orientation orientation, Step step);

 private:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  QScrollBar* Bar(Qt::Orientation orientation) const { return orientation == Qt::Vertical ? vertical_ : horizontal_; }

  QWidget* content_;
  QScrollBar* horizontal_ = new QScrollBar(Qt::Horizontal, this);
  QScrollBar* vertical_ = new QScrollBar(Qt::Vertical, this);
  Size extent_;
};

}  // namespace vorn::picview
