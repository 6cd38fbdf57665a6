// The three windows that fill the main window in revisable mode: tag column, editor and status bar.
#pragma once

#include "authoring/rev_text_window.h"
#include "authoring/tags_window.h"
#include "platform/gui/captioned_window.h"

namespace vorn::authoring {

class StatusWindow;

// Keys that the editor has no use for go on to the main window.
class EditorWindows : public QWidget {
 public:
  // The insert mode outlasts the windows.
  EditorWindows(FrameEditor& editor, InsertMode& insertMode, Prompter& boxes,
                std::function<void(const ViewTag&)> editTag);

  EditorView& View() { return view_; }

 private:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool RevTextWindowProc(const QKeyEvent& key);
  void TypeText(const QString& text);
  void Repaint();

  EditorView view_;
  InsertMode& insertMode_;
  Prompter& boxes_;
  TagsWindow* tags_;
  RevTextWindow* text_;
  CaptionedWindow* tagsFrame_;
  CaptionedWindow* textFrame_;
  StatusWindow* status_;
  int wheelRest_ = 0;
};

}  // namespace vorn::authoring
