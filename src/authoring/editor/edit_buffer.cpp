/*
 * Keeps the insertion point and selection within the text, and valid across each replacement.
 */
#include "authoring/editor/edit_buffer.h"

#include <algorithm>

namespace vorn::authoring {

std::string_view EditBuffer::SelectedText() const {
  if (!insertionPoint_ || !selectionEnd_) return {};
  return std::string_view(text_).substr(*insertionPoint_, *selectionEnd_ - *insertionPoint_);
}

void EditBuffer::SetInsertionPoint(size_t position) { Select(position, position); }

void EditBuffer::Select(size_t from, size_t to) {
  insertionPoint_ = std::min({from, to, text_.size()});
  selectionEnd_ = std::min(std::max(from, to), text_.size());
  if (selectionEnd_ == insertionPoint_) ClearSelection();
}

void EditBuffer::Replace(size_t from, size_t to, std::string_view text) {
  from = std::min(from, text_.size());
  to = std::clamp(to, from, text_.size());
  ClearSelection();
  // No insertion point compares as less than from and stays unset. When 3 bytes replace 10 to 20,
  // a point at 25 moves to 18 and one at 15 to 13.
  if (insertionPoint_ >= from) insertionPoint_ = std::max(*insertionPoint_, to) - to + from + text.size();
  if (text_.compare(from, to - from, text) == 0) return;
  text_.replace(from, to - from, text);
  ++revision_;
}

}  // namespace vorn::authoring
