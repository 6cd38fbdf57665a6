/*
 * Draws the visible lines, inverts the selection over them and places the caret once the painting
 * is done. A left press in the text sets the caret and stores a grip; until the release drops it,
 * moving selects from the grip's position to the cell under the pointer. A right press extends
 * from the insertion point, and a left press in the strip at the right edge scrolls.
 */
#include "authoring/editor/rev_text_window.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "lib/ui/qt_geometry.h"
#include "platform/dos/code_page.h"
#include "reader/render/marks.h"

namespace vorn::authoring {
namespace {

constexpr int kCaretWidth = 2;

}  // namespace

RevTextWindow::RevTextWindow(EditorView& view, std::function<void(char)> type) : view_(view), type_(std::move(type)) {
  setCursor(Qt::IBeamCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
}

void RevTextWindow::PaintRevisableView(QPainter& painter) const {
  const Font& font = view_.Editor().TextFont();
  painter.setPen(Qt::black);
  for (size_t line = view_.FirstLine(); line < view_.EndLine(); ++line) {
    font.Draw(painter, EditorView::kLeftMargin, view_.Top(line) + font.Ascent(), view_.Editor().Lines()[line].text);
    // Inverts what is already there, so the text has to be drawn first.
    DrawSelection(painter, line);
  }
  if (view_.FirstLine() > 0) reader::DrawUpArrow(painter, FromQt(size()));
  if (view_.RunsOnBelow()) reader::DrawDownArrow(painter, FromQt(size()));
}

void RevTextWindow::Rendered() {
  std::optional<QRect> place;
  if (const std::optional<Cell> caret = view_.Editor().Caret()) {
    place = QRect(view_.Left(*caret), view_.Top(caret->line), kCaretWidth, view_.LineHeight());
  }
  SetCaret(place);
}

void RevTextWindow::DrawSelection(QPainter& painter, size_t line) const {
  const EditBuffer& buffer = view_.Editor().Buffer();
  if (!buffer.SelectionEnd()) return;
  const std::vector<size_t>& stops = view_.Editor().Lines()[line].stops;
  // Lines outside the selection need no test: both ends fall on the same column, and the width is
  // 0. With stops 10 to 13, a selection from 11 to 40 runs from column 1 to column 4.
  const auto leftOf = [&](size_t position) {
    return view_.Left({line, static_cast<size_t>(std::ranges::lower_bound(stops, position) - stops.begin())});
  };
  const int left = leftOf(*buffer.InsertionPoint());
  InvertRect(painter, QRect(left, view_.Top(line), leftOf(*buffer.SelectionEnd()) - left, view_.LineHeight()));
}

void RevTextWindow::resizeEvent(QResizeEvent* /*event*/) { view_.Resize(width(), height()); }

void RevTextWindow::mousePressEvent(QMouseEvent* event) {
  FrameEditor& editor = view_.Editor();
  const Cell cell = view_.CellAt(event->pos().x(), event->pos().y());
  if (event->button() == Qt::RightButton) {
    if (const std::optional<size_t> anchor = editor.Buffer().InsertionPoint()) editor.SelectTo(*anchor, cell);
    view_.ScrollLines(0);
  } else if (event->button() != Qt::LeftButton) {
    return;
  } else if (InScrollStrip(event->pos())) {
    if (const std::optional<ScrollStep> step = ScrollZoneAt(event->pos())) view_.Scroll(*step);
  } else if (editor.PlaceEditCaret(cell)) {
    // The anchor is kept apart from the buffer, whose insertion point moves when the drag runs
    // backwards.
    grip_ = Grip{event->pos(), *editor.Buffer().InsertionPoint()};
    view_.ShowCaret();
  }
}

void RevTextWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->pos();
  if (!grip_) {
    setCursor(!InScrollStrip(point) ? Qt::IBeamCursor : ScrollZoneAt(point) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return;
  }
  // A hand that trembles in a click selects nothing.
  const bool moved = (point - grip_->pointer).manhattanLength() >= QApplication::startDragDistance();
  // Once something is selected, short distances count too, so the drag can be drawn back to its
  // start. With a drag distance of 10, a first move of 6 across and 3 down is ignored.
  if (!moved && !view_.Editor().Buffer().SelectionEnd()) return;
  const Cell cell = view_.CellAt(point.x(), point.y());
  view_.Editor().SelectTo(grip_->position, cell);
  view_.ShowLine(cell.line);
}

void RevTextWindow::mouseReleaseEvent(QMouseEvent* /*event*/) { grip_.reset(); }

void RevTextWindow::inputMethodEvent(QInputMethodEvent* event) {
  for (const char32_t codePoint : event->commitString().toUcs4()) {
    // Characters without a counterpart in the code page are dropped.
    if (const std::optional<char> typed = FromCodePoint(codePoint)) type_(*typed);
  }
}

bool RevTextWindow::InScrollStrip(QPoint point) const { return point.x() > width() - reader::kStripWidth; }

// Looks at the height only, so callers test InScrollStrip first. The page zones come before the
// arrows because a point at the very edge passes both tests. Where a low window makes the zones
// overlap, the upper ones win.
std::optional<ScrollStep> RevTextWindow::ScrollZoneAt(QPoint point) const {
  if (point.y() < reader::kPageZoneHeight) return ScrollStep::PageUp;
  if (point.y() < reader::kArrowHeight) return ScrollStep::LineUp;
  if (point.y() > height() - reader::kPageZoneHeight) return ScrollStep::PageDown;
  if (point.y() > height() - reader::kArrowHeight) return ScrollStep::LineDown;
  return std::nullopt;
}

}  // namespace vorn::authoring
