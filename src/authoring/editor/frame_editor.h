// What the keys and the mouse do to the source of a frame, in lines and columns.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "authoring/editor/edit_buffer.h"
#include "authoring/editor/revisable_view.h"

namespace vorn::authoring {

struct Cell {
  size_t line = 0;
  size_t column = 0;
  bool operator==(const Cell&) const = default;
};

enum class InsertMode { Overstrike, Insert };
enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End };
enum class TagExtent { Tag, Element };

// Keys change only text: markup is selected in the tag column and changed by the Edit commands.
class FrameEditor {
 public:
  FrameEditor(std::string source, std::shared_ptr<const StyleSheet> styles, const Font& font);

  // Call Refresh after changing it.
  EditBuffer& Buffer() { return buffer_; }
  const EditBuffer& Buffer() const { return buffer_; }
  void Refresh();
  // Lines wrap at so many pixels.
  void SetWidth(int width);
  void SetStyles(const std::shared_ptr<const StyleSheet>& styles);

  const Font& TextFont() const { return font_; }
  const std::vector<ViewLine>& Lines() const { return lines_; }
  // There is one, and keys act, from a click into the text until a click into the tag column.
  std::optional<Cell> Caret() const;

  // False for the line of the frame's end tag and those below it.
  bool PlaceEditCaret(Cell cell);
  // Selects from a position up to a cell; right of a line's text that includes its line end.
  void SelectTo(size_t anchor, Cell cell);
  // Selects the tag of a line, and returns it.
  std::optional<ViewTag> SelectTag(size_t line, TagExtent extent);

  void Type(char character, InsertMode mode);
  void Press(EditKey key);
  // As far up or down as there are lines.
  void MoveCaretByLines(int count);

 private:
  void FindCaretLine();
  size_t LastTextLine() const;
  size_t PositionOf(Cell cell) const;
  size_t EndOfElement(const ViewTag& tag) const;
  bool CaretLeadsTag() const;
  std::pair<size_t, size_t> CharacterAtCaret() const;
  void Backspace(Cell caret);
  void MoveLeft(Cell caret);
  void MoveRight(Cell caret);
  void MoveCaret(Cell cell);
  void Replace(size_t from, size_t to, std::string_view text);

  EditBuffer buffer_;
  std::shared_ptr<const StyleSheet> styles_;
  const Font& font_;
  int width_ = std::numeric_limits<int>::max();
  std::vector<ViewLine> lines_;
  bool caretEnabled_ = false;
  // The position behind an end tag is on two lines, so the insertion point alone does not tell.
  size_t caretLine_ = 0;
};

}  // namespace vorn::authoring
