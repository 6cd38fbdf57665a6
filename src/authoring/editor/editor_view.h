// The part of the editor's lines that is on the screen, which the editor and the tag column show side by side.
#pragma once

#include <functional>

#include "authoring/editor/frame_editor.h"

namespace vorn::authoring {

enum class ScrollStep { LineUp, LineDown, PageUp, PageDown };

// Coordinates are those of either window's client area.
class EditorView {
 public:
  static constexpr int kLeftMargin = 10;

  // `repaint` is called whenever the windows no longer show the truth.
  EditorView(FrameEditor& editor, std::function<void()> repaint) : editor_(editor), repaint_(std::move(repaint)) {}

  FrameEditor& Editor() const { return editor_; }
  void Resize(int width, int height);

  int LineHeight() const { return editor_.TextFont().Height() + editor_.TextFont().ExternalLeading(); }
  size_t FirstLine() const { return firstLine_; }
  // Behind the last line of which something shows.
  size_t EndLine() const { return std::min(editor_.Lines().size(), firstLine_ + WholeLines() + 1); }
  bool RunsOnBelow() const { return firstLine_ + WholeLines() < editor_.Lines().size(); }
  int PageLines() const;

  int Top(size_t line) const { return (static_cast<int>(line) - static_cast<int>(firstLine_)) * LineHeight(); }
  int Left(Cell cell) const;
  size_t LineAt(int y) const;
  Cell CellAt(int x, int y) const;

  void Scroll(ScrollStep step);
  // As far as there is more to see.
  void ScrollLines(int count);
  // After the text, the selection or the caret has changed.
  void ShowCaret();
  void ShowLine(size_t line);

 private:
  size_t WholeLines() const { return std::max(1, height_ / LineHeight()); }

  FrameEditor& editor_;
  std::function<void()> repaint_;
  int height_ = 0;
  size_t firstLine_ = 0;
};

}  // namespace vorn::authoring
