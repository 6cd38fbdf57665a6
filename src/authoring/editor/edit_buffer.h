// The source text of the frame that is being revised, with its insertion point and selection.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn::authoring {

// Positions are offsets into the text; one beyond its end counts as the end.
class EditBuffer {
 public:
  explicit EditBuffer(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  bool FrameModified() const { return revision_ > 0; }
  // Counts the changes of the text.
  int Revision() const { return revision_; }

  // Also the start of the selection. There is none until the author has placed one.
  std::optional<size_t> InsertionPoint() const { return insertionPoint_; }
  // Behind the last selected byte. A selection is never empty.
  std::optional<size_t> SelectionEnd() const { return selectionEnd_; }
  std::string_view SelectedText() const;

  // Drops the selection.
  void SetInsertionPoint(size_t position);
  // The ends may come in either order.
  void Select(size_t from, size_t to);
  void ClearSelection() { selectionEnd_.reset(); }

  // Every change drops the selection, so read its end first. The insertion point stays with the text behind it: what
  // is inserted at it, or replaces a range that holds it, ends up in front of it.
  void Replace(size_t from, size_t to, std::string_view text);
  void Insert(size_t position, std::string_view text) { Replace(position, position, text); }

 private:
  std::string text_;
  std::optional<size_t> insertionPoint_;
  std::optional<size_t> selectionEnd_;
  int revision_ = 0;
};

}  // namespace vorn::authoring
