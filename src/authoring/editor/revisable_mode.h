// Entering and leaving revisable mode, in which the author edits the source of the current frame.
#pragma once

#include <functional>
#include <optional>

#include "authoring/editor/frame_editor.h"
#include "authoring/rewrite/document_rewrite.h"

namespace vorn::authoring {

// While it is on, the document and its current frame must stay as they are.
class RevisableMode {
 public:
  RevisableMode(Host& host, const reader::Viewing& viewing, DocumentRewrite& rewrite)
      : host_(host), viewing_(viewing), rewrite_(rewrite) {}

  bool IsOn() const { return editor_.has_value(); }
  // Only while the mode is on.
  FrameEditor& Editor() { return *editor_; }

  // A refusal has been reported.
  bool OpenRevisableEditor(const Font& font);
  // Runs a command of the Edit menu. From the first that changes the text, the document counts as changed.
  void Edit(const std::function<void(EditBuffer&)>& command);
  // Asks about a changed frame. False when it could not be saved, so that the mode must stay on.
  bool SettleFrame();
  void Close() { editor_.reset(); }

 private:
  bool SaveRevisedFrame();

  Host& host_;
  const reader::Viewing& viewing_;
  DocumentRewrite& rewrite_;
  std::optional<FrameEditor> editor_;
};

}  // namespace vorn::authoring
