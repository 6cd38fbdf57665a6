/*
 * Converts between pixels and text cells and scrolls by moving firstLine_, which ScrollLines keeps
 * in range.
 */
#include "authoring/editor/editor_view.h"

#include <algorithm>

namespace vorn::authoring {
namespace {

// Room for the line-end mark and the scroll strip.
constexpr int kRightMargin = 40;
constexpr int kPageOverlap = 20;

}  // namespace

void EditorView::Resize(int width, int height) {
  height_ = height;
  editor_.SetWidth(width - kLeftMargin - kRightMargin);
  ShowCaret();
}

// Some height is held back so that pages overlap, but a page is at least one line, or paging in a
// low window would not move.
int EditorView::PageLines() const { return std::max(1, (height_ - kPageOverlap) / LineHeight()); }

int EditorView::Left(Cell cell) const {
  const std::string_view text = editor_.Lines()[cell.line].text;
  return kLeftMargin + editor_.TextFont().Width(text.substr(0, cell.column));
}

size_t EditorView::LineAt(int y) const {
  return std::max(0, static_cast<int>(firstLine_) * LineHeight() + y) / LineHeight();
}

Cell EditorView::CellAt(int x, int y) const {
  const size_t line = LineAt(y);
  if (line >= editor_.Lines().size()) return {line, 0};
  return {line, editor_.TextFont().CountFitting(editor_.Lines()[line].text, x - kLeftMargin)};
}

void EditorView::Scroll(ScrollStep step) {
  const int lines = step == ScrollStep::PageUp || step == ScrollStep::PageDown ? PageLines() : 1;
  ScrollLines(step == ScrollStep::LineUp || step == ScrollStep::PageUp ? -lines : lines);
}

void EditorView::ScrollLines(int count) {
  // Scrolling stops when the last line reaches the bottom.
  const int last = std::max(0, static_cast<int>(editor_.Lines().size()) - static_cast<int>(WholeLines()));
  firstLine_ = std::clamp(static_cast<int>(firstLine_) + count, 0, last);
  repaint_();
}

void EditorView::ShowCaret() {
  const std::optional<Cell> caret = editor_.Caret();
  ShowLine(caret ? caret->line : firstLine_);
}

void EditorView::ShowLine(size_t line) {
  firstLine_ = std::clamp(firstLine_, line + 1 - std::min(line + 1, WholeLines()), line);
  ScrollLines(0);
}

}  // namespace vorn::authoring
