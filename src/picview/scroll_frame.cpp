/*
 * Lays out the content beside two scroll bars and passes on each change of their values as a
 * position. SetScrollRanges decides which bars show and stores the extent, so that a resize can
 * repeat the layout. Keys and clicks on a bar share the distances worked out here, while the wheel
 * goes to the bar itself.
 */
#include "picview/scroll_frame.h"

#include <optional>

#include <QCoreApplication>
#include <QWheelEvent>

namespace vorn::picview {
namespace {

constexpr int kLinesInView = 16;
constexpr int kPagesInView = 2;

// None when the slider itself was moved.
std::optional<int> ScrollDistance(int step, int clientLength) {
  switch (step) {
    // For a length of 320, a line is 21 forward and 19 back, a page 161 and 159.
    case QAbstractSlider::SliderSingleStepAdd: return clientLength / kLinesInView + 1;
    case QAbstractSlider::SliderSingleStepSub: return -(clientLength / kLinesInView - 1);
    case QAbstractSlider::SliderPageStepAdd: return clientLength / kPagesInView + 1;
    case QAbstractSlider::SliderPageStepSub: return -(clientLength / kPagesInView - 1);
    default: return std::nullopt;
  }
}

void SetRange(QScrollBar& bar, int extent, int clientLength) {
  // An extent of 500 in 320 scrolls from 0 to 180; one that fits gives 0, which hides the bar.
  bar.setRange(0, std::max(0, extent - clientLength));
  bar.setPageStep(clientLength);                       // Gives the slider its length.
  bar.setSingleStep(clientLength / kLinesInView + 1);  // For the wheel.
  bar.setVisible(bar.maximum() > 0);
}

}  // namespace

ScrollFrame::ScrollFrame(QWidget* content, const std::function<void(Point)>& scrolled) : content_(content) {
  content_->setParent(this);
  for (QScrollBar* bar : {horizontal_, vertical_}) {
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // A bar at its end ignores the wheel, and the event would otherwise return to wheelEvent,
    // which sends it here again.
    bar->setAttribute(Qt::WA_NoMousePropagation);
    bar->hide();
    connect(bar, &QScrollBar::actionTriggered, this, [bar](int step) {
      // Qt signals this before it takes over the new value, so value() is still the old one and
      // the position set here replaces Qt's own step.
      if (const auto distance = ScrollDistance(step, bar->pageStep())) bar->setSliderPosition(bar->value() + *distance);
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, scrolled] { scrolled(Position()); });
  }
}

void ScrollFrame::SetScrollRanges(Size extent) {
  extent_ = extent;
  const int thickness = vertical_->sizeHint().width();
  const auto room = [&](QSize client) {
    return QSize(width() - (extent.height > client.height() ? thickness : 0),
                 height() - (extent.width > client.width() ? thickness : 0));
  };
  // Either bar takes room that may call for the other.
  const QSize client = room(room(size())).expandedTo({1, 1});

  content_->setGeometry({{0, 0}, client});
  horizontal_->setGeometry(0, client.height(), client.width(), thickness);
  vertical_->setGeometry(client.width(), 0, thickness, client.height());
  SetRange(*horizontal_, extent.width, client.width());
  SetRange(*vertical_, extent.height, client.height());
}

void ScrollFrame::Scroll(Qt::Orientation orientation, Step step) { Bar(orientation)->triggerAction(step); }

void ScrollFrame::resizeEvent(QResizeEvent* /*event*/) { SetScrollRanges(extent_); }

void ScrollFrame::wheelEvent(QWheelEvent* event) {
  const QPoint turn = event->angleDelta();
  QCoreApplication::sendEvent(Bar(std::abs(turn.x()) > std::abs(turn.y()) ? Qt::Horizontal : Qt::Vertical), event);
}

}  // namespace vorn::picview
