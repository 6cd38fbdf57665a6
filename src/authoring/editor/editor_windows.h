// The three windows that fill the main window in revisable mode: tag column, editor and status bar.
#pragma once

#include "authoring/editor/rev_text_window.h"
#include "authoring/editor/tags_window.h"
#include "platform/gui/captioned_window.h"
#include "platform/gui/pointer.h"

namespace vorn::authoring {

class StatusWindow;

class EditorWindows : public QWidget {
 public:
  // The insert mode outlasts the windows.
  EditorWindows(FrameEditor& editor, InsertMode& insertMode, Prompter& boxes,
                std::function<void(const ViewTag&)> editTag);

  EditorView& View() { return view_; }
  // The keys that the main window hands back.
  void RevTextWindowProc(EditKey key);
  void TypeCharacter(char typed);
  void ToggleInsertMode();

 private:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void TurnPage(int lines);
  void Repaint();

  EditorView view_;
  InsertMode& insertMode_;
  Prompter& boxes_;
  TagsWindow* tags_;
  RevTextWindow* text_;
  CaptionedWindow* tagsFrame_;
  CaptionedWindow* textFrame_;
  StatusWindow* status_;
  WheelNotches wheel_;
};

}  // namespace vorn::authoring
