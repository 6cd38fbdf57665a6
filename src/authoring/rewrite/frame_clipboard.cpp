/*
 * Every change to the document here goes through DocumentRewrite::Splice: a cut replaces the
 * frame's bytes with nothing, a paste puts text into an empty range at a frame's edge. A
 * successful splice reopens the document, so a frame reference taken before it must not be used
 * after it.
 */
#include "authoring/rewrite/frame_clipboard.h"

#include "authoring/rewrite/notes.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"

namespace vorn::authoring {

void FrameClipboard::CopyFrameToClipboard() const {
  if (viewing_.DocumentLoaded()) SetClipboardText(viewing_.CurrentFrameText());
}

// Leaves the clipboard alone, so a caller that wants the text kept must copy the frame first.
void FrameClipboard::CutCurrentFrame() {
  if (!viewing_.DocumentLoaded()) return;
  const reader::Frame& frame = viewing_.CurrentFrame();
  if (viewing_.CurrentDocument()->frames.Count() == 1) {
    ShowWarning(host_.Boxes(), "Last frame may not be cut");
  } else {
    // Cutting number 3 reopens at 2; cutting number 0 reopens at 0, where the frame that followed
    // now stands.
    rewrite_.Splice(frame.start, frame.end, "", std::max(0, frame.number - 1));
  }
}

void FrameClipboard::ShowPasteFrameDialog(QWidget* owner) {
  Dialog dialog(owner, "Select Paste Frame Option");
  dialog.Body()->addWidget(new Label("The text on the clipboard goes in front of the current frame or behind it."));
  const auto pasteFrameProc = [&](PastePlace where) {
    // The place is captured by value because the returned handler outlives this call's parameter.
    return [&, where] {
      dialog.accept();
      PasteFrameFromClipboard(where);
    };
  };
  dialog.AddDefaultButton(PastePlace::Before, "PASTE &BEFORE", pasteFrameProc(PastePlace::Before));
  dialog.AddButton(PastePlace::After, "PASTE &AFTER", pasteFrameProc(PastePlace::After));
  dialog.AddCancelButton();
  dialog.Run();
}

void FrameClipboard::PasteFrameFromClipboard(PastePlace where) {
  const std::optional<std::string> text = ClipboardText();
  if (!viewing_.DocumentLoaded()) {
    ShowWarning(host_.Boxes(), "There Are No Frames Found");
  } else if (!text) {
    ShowWarning(host_.Boxes(), "Clipboard Data Not Found");
  } else if (rewrite_.DocumentReadOnly()) {
    host_.Boxes().Tell("Can't open file for paste operation", "");
  } else if (InsertTextAtFrame(where, *text)) {
    // Reached only when the text is in the document, so a declined paste brings no note.
    NoteLostCharacters(host_.Boxes());
  }
}

bool FrameClipboard::InsertTextAtFrame(PastePlace where, std::string_view text) {
  if (!viewing_.DocumentLoaded()) {
    ShowWarning(host_.Boxes(), "No frames found in current file");
    return false;
  }
  // Equal bounds make the splice replace nothing. With one frame pasted before frame 4, the new
  // one becomes 4 and is shown; pasted behind it, the old frame 4 stays in view.
  const size_t position = where == PastePlace::Before ? viewing_.CurrentFrame().start : viewing_.CurrentFrame().end;
  return rewrite_.Splice(position, position, text);
}

}  // namespace vorn::authoring
