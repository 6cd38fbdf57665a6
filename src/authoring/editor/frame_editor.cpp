/*
 * Keeps three things in step: the source in the buffer, the view lines laid out from it, and the
 * line of the caret. Typing and deleting go through Replace to the buffer; Refresh then lays out
 * all lines anew, and FindCaretLine derives the caret's line from the insertion point. A column is
 * an index into a line's stops, the source positions where the caret can stand; PositionOf and
 * Caret convert between the two. Keys act only between PlaceEditCaret, which enables the caret,
 * and SelectTag, which disables it.
 */
#include "authoring/editor/frame_editor.h"

#include <algorithm>

namespace vorn::authoring {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kLastColumn = std::string::npos;

}  // namespace

FrameEditor::FrameEditor(std::string source, std::shared_ptr<const StyleSheet> styles, const Font& font)
    : buffer_(std::move(source)), styles_(std::move(styles)), font_(font) {
  Refresh();
}

void FrameEditor::Refresh() {
  lines_ = LayOutRevisableView(buffer_.Text(), *styles_, font_, width_);
  FindCaretLine();
}

void FrameEditor::SetWidth(int width) {
  if (std::exchange(width_, width) != width) Refresh();
}

void FrameEditor::SetStyles(const std::shared_ptr<const StyleSheet>& styles) {
  if (std::exchange(styles_, styles) != styles) Refresh();
}

// A change can leave the insertion point inside a tag or behind the frame, where typing would not be seen.
void FrameEditor::FindCaretLine() {
  if (!buffer_.InsertionPoint()) return;
  const size_t position = *buffer_.InsertionPoint();
  caretLine_ = std::ranges::upper_bound(lines_, position, {}, &ViewLine::start) - lines_.begin() - 1;
  const ViewLine& line = lines_[caretLine_];
  if (line.tag && position > line.tag->start && (line.stops.empty() || position < line.tag->end)) {
    buffer_.SetInsertionPoint(line.stops.empty() ? line.tag->start : line.tag->end);
    FindCaretLine();
  } else if (caretLine_ > 0 && lines_[caretLine_ - 1].stops.back() == position &&
             !std::ranges::binary_search(line.stops, position)) {
    // With text at 0 to 2 and a tag from 3 up to 7, the text's line has a last stop 3, while the
    // tag's line starts at 3 but has its first stop at 7. Position 3 thus belongs behind the text.
    --caretLine_;
  }
}

std::optional<Cell> FrameEditor::Caret() const {
  if (!caretEnabled_) return std::nullopt;
  const std::vector<size_t>& stops = lines_[caretLine_].stops;
  if (stops.empty()) return Cell{caretLine_, 0};
  // The last stop is left out of the search and so becomes the result for any later position,
  // which keeps the column within the line.
  const auto stop = std::lower_bound(stops.begin(), stops.end() - 1, *buffer_.InsertionPoint());
  return Cell{caretLine_, static_cast<size_t>(stop - stops.begin())};
}

bool FrameEditor::PlaceEditCaret(Cell cell) {
  if (cell.line >= lines_.size() || lines_[cell.line].stops.empty()) return false;
  caretEnabled_ = true;
  // MoveCaret keeps the end of a selection, so an old one has to go first.
  buffer_.ClearSelection();
  MoveCaret(cell);
  return true;
}

void FrameEditor::SelectTo(size_t anchor, Cell cell) {
  if (cell.line > LastTextLine()) cell = {LastTextLine(), kLastColumn};
  const ViewLine& line = lines_[cell.line];
  // A line that wraps or ends in a line end has no stop behind its last character. For "ab" and CR
  // LF at 0, the stops are 0, 1 and 2, and column 3 selects up to 4.
  const bool takesLineEnd = cell.column >= line.text.size() && line.stops.size() == line.text.size();
  buffer_.Select(anchor, takesLineEnd ? line.end : PositionOf(cell));
  FindCaretLine();
}

std::optional<ViewTag> FrameEditor::SelectTag(size_t line, TagExtent extent) {
  caretEnabled_ = false;
  buffer_.ClearSelection();
  if (line >= lines_.size() || !lines_[line].tag) return std::nullopt;
  const ViewTag& tag = *lines_[line].tag;
  const bool wholeElement = extent == TagExtent::Element && tag.kind == MarkupKind::StartTag;
  buffer_.Select(tag.start, wholeElement ? EndOfElement(tag) : tag.end);
  return tag;
}

// Behind the element's end tag; without one, at the next markup.
size_t FrameEditor::EndOfElement(const ViewTag& tag) const {
  MarkupScanner scanner(buffer_.Text());
  scanner.SetMarkupStartChar(tag.markupStartChar);
  try {
    if (scanner.FindEndTagInFrame(tag.end, tag.name)) return scanner.ScanCursor();
  } catch (const MarkupError&) {
    return tag.end;
  }
  return scanner.FindNextMarkup(tag.end).value_or(buffer_.Text().size());
}

void FrameEditor::Type(char character, InsertMode mode) {
  if (!caretEnabled_) return;
  const size_t position = *buffer_.InsertionPoint();
  // In front of markup, overstrike gets an empty range too and so inserts instead of eating into
  // the tag.
  const auto [from, to] = mode == InsertMode::Overstrike ? CharacterAtCaret() : std::pair(position, position);
  buffer_.SetInsertionPoint(from);
  Replace(from, to, character == '\r' ? kLineEnd : std::string_view(&character, 1));
}

void FrameEditor::Press(EditKey key) {
  const std::optional<Cell> caret = Caret();
  if (!caret) return;
  switch (key) {
    case EditKey::Backspace: Backspace(*caret); break;
    case EditKey::Delete: Replace(CharacterAtCaret().first, CharacterAtCaret().second, ""); break;
    case EditKey::Left: MoveLeft(*caret); break;
    case EditKey::Right: MoveRight(*caret); break;
    case EditKey::Up: MoveCaretByLines(-1); break;
    case EditKey::Down: MoveCaretByLines(1); break;
    case EditKey::Home: MoveCaret({caret->line, 0}); break;
    case EditKey::End: MoveCaret({caret->line, kLastColumn}); break;
  }
}

void FrameEditor::MoveCaretByLines(int count) {
  const std::optional<Cell> caret = Caret();
  if (!caret) return;
  const auto last = static_cast<int>(std::max(LastTextLine(), caret->line));
  // PositionOf cuts the column to the stops of the new line, and later moves start from there, so
  // a short line on the way loses the old column.
  MoveCaret({static_cast<size_t>(std::clamp(static_cast<int>(caret->line) + count, 0, last)), caret->column});
}

// Leaves out the line of the frame's end tag, which has no stops: of five lines the last is 3, or
// 4 where that tag is absent.
size_t FrameEditor::LastTextLine() const {
  return lines_.size() - (lines_.size() > 1 && lines_.back().stops.empty() ? 2 : 1);
}

size_t FrameEditor::PositionOf(Cell cell) const {
  const ViewLine& line = lines_[cell.line];
  return line.stops.empty() ? line.start : line.stops[std::min(cell.column, line.stops.size() - 1)];
}

// After a line end that is typed in front of a tag, the caret waits there for the text of the new line.
bool FrameEditor::CaretLeadsTag() const {
  const ViewLine& line = lines_[caretLine_];
  return line.tag && *buffer_.InsertionPoint() <= line.tag->start && line.tag->start <= PositionOf({caretLine_, 0});
}

// CR LF counts as one character. In front of markup the range is empty.
std::pair<size_t, size_t> FrameEditor::CharacterAtCaret() const {
  const Cell caret = *Caret();
  if (caret.column >= lines_[caret.line].text.size() || CaretLeadsTag()) {
    return {*buffer_.InsertionPoint(), *buffer_.InsertionPoint()};
  }
  const size_t position = PositionOf(caret);
  return {position,
          position + (buffer_.Text().compare(position, kLineEnd.size(), kLineEnd) == 0 ? kLineEnd.size() : 1)};
}

// It stops at the start of a line, unless that line exists only because the window is too narrow.
void FrameEditor::Backspace(Cell caret) {
  const bool continues =
      caret.line > 0 && lines_[caret.line - 1].wrapped && (!lines_[caret.line].tag || CaretLeadsTag());
  if (caret.column == 0 && !continues) return;
  // Goes by the stop before the caret, not by the insertion point less one: behind a comment, the
  // character in front of the comment is deleted and the comment stays. One position is enough, as
  // no stop follows a line end on its own line.
  const size_t position =
      PositionOf(caret.column > 0 ? Cell{caret.line, caret.column - 1} : Cell{caret.line - 1, kLastColumn});
  Replace(position, position + 1, "");
}

void FrameEditor::MoveLeft(Cell caret) {
  if (caret.column > 0) {
    MoveCaret({caret.line, caret.column - 1});
  } else if (caret.line > 0) {
    MoveCaret({caret.line - 1, kLastColumn});
  }
}

void FrameEditor::MoveRight(Cell caret) {
  // The caret shows behind the tag while the insertion point is still in front of it, so the first
  // step only takes the insertion point across.
  if (CaretLeadsTag()) {
    MoveCaret(caret);
  } else if (caret.column + 1 < lines_[caret.line].stops.size()) {
    MoveCaret({caret.line, caret.column + 1});
  } else if (caret.line < LastTextLine()) {
    MoveCaret({caret.line + 1, 0});
  }
}

// A selection keeps its end, so the keys move its start.
void FrameEditor::MoveCaret(Cell cell) {
  const size_t position = PositionOf(cell);
  buffer_.Select(position, buffer_.SelectionEnd().value_or(position));
  caretLine_ = cell.line;
  if (buffer_.InsertionPoint() != position) FindCaretLine();
}

void FrameEditor::Replace(size_t from, size_t to, std::string_view text) {
  buffer_.Replace(from, to, text);
  Refresh();
}

}  // namespace vorn::authoring
