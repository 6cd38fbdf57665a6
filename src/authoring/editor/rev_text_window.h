// The editor's window: the text of the frame without its markup, the caret and the selection.
#pragma once

#include <optional>

#include "authoring/editor/editor_view.h"
#include "platform/gui/canvas.h"

namespace vorn::authoring {

// It holds the focus, so that accents can be composed. Plain keys go on to its parents.
class RevTextWindow : public Canvas {
 public:
  RevTextWindow(EditorView& view, std::function<void(char)> type);

 private:
  void Render(QPainter& painter) override { PaintRevisableView(painter); }
  void Rendered() override;
  void PaintRevisableView(QPainter& painter) const;
  void DrawSelection(QPainter& painter, size_t line) const;

  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

  bool InScrollStrip(QPoint point) const;
  std::optional<ScrollStep> ScrollZoneAt(QPoint point) const;

  struct Grip {
    QPoint pointer;
    size_t position;
  };

  EditorView& view_;
  std::function<void(char)> type_;
  std::optional<Grip> grip_;  // Where the left button went down.
};

}  // namespace vorn::authoring
