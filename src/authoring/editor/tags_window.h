// The tag column: the markup of each of the editor's lines, shortened, indented by its depth and coloured by its kind.
#pragma once

#include "authoring/editor/editor_view.h"
#include "platform/dos/prompter.h"
#include "platform/gui/canvas.h"

namespace vorn::authoring {

class TagsWindow : public Canvas {
 public:
  // `editTag` gets a start tag or an instruction that was double-clicked, and is selected.
  TagsWindow(EditorView& view, Prompter& boxes, std::function<void(const ViewTag&)> editTag);

 private:
  void Render(QPainter& painter) override;
  void mousePressEvent(QMouseEvent* event) override { TagWindowProc(*event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { TagWindowProc(*event); }
  void TagWindowProc(const QMouseEvent& click);

  EditorView& view_;
  Prompter& boxes_;
  std::function<void(const ViewTag&)> editTag_;
};

}  // namespace vorn::authoring
