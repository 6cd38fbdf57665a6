/*
 * Paints a border and a caption around a content widget and lets the mouse move or size the whole
 * within its parent. The kind of frame sets the border's width, from which the places of caption
 * and content and the edges that can be gripped follow. A press stores the pointer and the
 * geometry in grip_, each move works out a new geometry from these, and a release clears them. A
 * change of size then lays the content out again through resizeEvent.
 */
#include "platform/gui/captioned_window.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

constexpr QRgb kCaptionColor = 0x24482E;
constexpr int kCaptionPadding = 4;
constexpr int kSmallestSide = 64;

// Corners are tested first, since the test for a left or right edge would match them too.
Qt::CursorShape ShapeFor(Qt::Edges edges) {
  if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)) return Qt::SizeFDiagCursor;
  if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge)) return Qt::SizeBDiagCursor;
  if (edges & (Qt::LeftEdge | Qt::RightEdge)) return Qt::SizeHorCursor;
  return edges ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

// The opposite edge stays put and limits the dragged one: with the left at 100 and the right at
// 299, a shift of 500 stops the left edge at min(600, 299 - 64) = 235.
QRect Resized(QRect rect, Qt::Edges edges, QPoint shift) {
  if (edges & Qt::LeftEdge) rect.setLeft(std::min(rect.left() + shift.x(), rect.right() - kSmallestSide));
  if (edges & Qt::TopEdge) rect.setTop(std::min(rect.top() + shift.y(), rect.bottom() - kSmallestSide));
  if (edges & Qt::RightEdge) rect.setRight(std::max(rect.right() + shift.x(), rect.left() + kSmallestSide));
  if (edges & Qt::BottomEdge) rect.setBottom(std::max(rect.bottom() + shift.y(), rect.top() + kSmallestSide));
  return rect;
}

}  // namespace

CaptionedWindow::CaptionedWindow(QWidget* parent, QWidget* content, Frame frame, std::string_view caption)
    : QWidget(parent), content_(content), frame_(frame), caption_(caption) {
  content->setParent(this);
  // A widget without a cursor of its own shows its parent's, which would be a sizing arrow after
  // the pointer crossed the border.
  if (!content->testAttribute(Qt::WA_SetCursor)) content->setCursor(Qt::ArrowCursor);
  // Otherwise a press that the content ignores would reach this window and grip it.
  content->setAttribute(Qt::WA_NoMousePropagation);
  // Without tracking, moves arrive only while a button is down, and the cursor could not change
  // over the border.
  setMouseTracking(true);
}

void CaptionedWindow::SetCaption(std::string_view caption) {
  caption_ = caption;
  update(CaptionRect());
}

int CaptionedWindow::CaptionHeight() const { return fontMetrics().height() + 2 * kCaptionPadding; }

void CaptionedWindow::Place(const QRect& rect) {
  setGeometry(rect);
  // Qt holds the resize event of a hidden widget back until it is shown.
  PlaceContent();
}

int CaptionedWindow::Border() const { return frame_ == Frame::Resizable ? 4 : frame_ == Frame::Movable ? 1 : 0; }

QRect CaptionedWindow::CaptionRect() const { return {Border(), Border(), width() - 2 * Border(), CaptionHeight()}; }

void CaptionedWindow::PlaceContent() {
  // With a border of 4 and a caption of 24, a window of 300 by 200 leaves the content 292 by 168
  // at (4, 28).
  content_->setGeometry(rect().adjusted(Border(), Border() + CaptionHeight(), -Border(), -Border()));
}

void CaptionedWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(kCaptionColor));
  if (frame_ == Frame::Movable) {
    // Sets it off against the caption of a window that it lies over.
    painter.setPen(Qt::gray);
    // A thin pen draws one pixel beyond the width and height, which would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(Qt::white);
  const QRect room = CaptionRect().adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
  painter.drawText(room, Qt::AlignCenter, QFontMetrics(bold).elidedText(ToQt(caption_), Qt::ElideMiddle, room.width()));
}

void CaptionedWindow::resizeEvent(QResizeEvent* /*event*/) { PlaceContent(); }

Qt::Edges CaptionedWindow::EdgesAt(QPoint point) const {
  Qt::Edges edges;
  if (frame_ != Frame::Resizable) return edges;
  edges.setFlag(Qt::LeftEdge, point.x() < Border());
  edges.setFlag(Qt::TopEdge, point.y() < Border());
  edges.setFlag(Qt::RightEdge, point.x() >= width() - Border());
  edges.setFlag(Qt::BottomEdge, point.y() >= height() - Border());
  return edges;
}

void CaptionedWindow::mousePressEvent(QMouseEvent* event) {
  if (frame_ == Frame::Fixed || event->button() != Qt::LeftButton) return;
  // Kept in the parent's coordinates, because the window's own shift along as it moves under the
  // pointer.
  grip_ = Grip{mapToParent(event->pos()), geometry(), EdgesAt(event->pos())};
}

void CaptionedWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!grip_) {
    setCursor(ShapeFor(EdgesAt(event->pos())));
    return;
  }
  // The pointer counts only within the parent, so the caption can always be reached again.
  const QPoint pointer = mapToParent(event->pos());
  const QPoint inside(qBound(0, pointer.x(), parentWidget()->width()),
                      qBound(0, pointer.y(), parentWidget()->height()));
  const QPoint shift = inside - grip_->pointer;
  // Starts from the geometry at the press, so a pointer that overshoots a limit and returns finds
  // the edge where it was.
  setGeometry(grip_->edges ? Resized(grip_->geometry, grip_->edges, shift) : grip_->geometry.translated(shift));
}

void CaptionedWindow::mouseReleaseEvent(QMouseEvent* /*event*/) { grip_.reset(); }

}  // namespace vorn
