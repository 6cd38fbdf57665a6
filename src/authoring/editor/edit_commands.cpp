/*
 * Moves text between the edit buffer, the clipboard and files, and splits a frame in two. The
 * callers must have made sure of a selection or an insertion point, because the optionals are read
 * here without a test.
 */
#include "authoring/editor/edit_commands.h"

#include "authoring/rewrite/notes.h"
#include "platform/gui/clipboard.h"

namespace vorn::authoring {
namespace {

void PasteAtCaret(Prompter& boxes, EditBuffer& buffer, std::string_view text) {
  if (text.find('\0') == std::string_view::npos) {
    buffer.Insert(*buffer.InsertionPoint(), text);
  } else {
    ShowNote(boxes, "Only text can be pasted, and this holds other data.");
  }
}

}  // namespace

void ShowNoSelection(Prompter& boxes) { ShowNote(boxes, "You must select a region of text first."); }

void ShowNoInsertionPoint(Prompter& boxes) { ShowNote(boxes, "You must select insertion point first."); }

void CopyOrCutSelection(EditBuffer& buffer, SelectionUse use) {
  // Copying comes first, since the replacement below drops the selection.
  if (use.toClipboard) SetClipboardText(buffer.SelectedText());
  if (use.remove) buffer.Replace(*buffer.InsertionPoint(), *buffer.SelectionEnd(), "");
}

void CutSelectionToFile(Host& host, EditBuffer& buffer, const std::string& path) {
  const Status written = host.Files().Replace(path, buffer.SelectedText());
  // The clipboard flag stays off, so what the clipboard holds is left alone.
  if (Succeeded(host.Boxes(), written, path + " cannot be written")) CopyOrCutSelection(buffer, {.remove = true});
}

void PasteClipboardAtCaret(Prompter& boxes, EditBuffer& buffer) {
  if (const std::optional<std::string> text = ClipboardText()) {
    PasteAtCaret(boxes, buffer, *text);
    NoteLostCharacters(boxes);
  } else {
    ShowNote(boxes, "Clipboard data not found");
  }
}

void PasteFileAtCaret(Host& host, EditBuffer& buffer, const std::string& path) {
  if (const Result<std::string> text = host.Files().Read(path)) {
    PasteAtCaret(host.Boxes(), buffer, *text);
  } else {
    host.ShowCodedMessage("F0004", path);
  }
}

// The editor shows nothing behind the end of the frame, so the insertion point stays in front of it.
void InsertFrameBreak(EditBuffer& buffer, int currentFrameNumber) {
  const size_t position = *buffer.InsertionPoint();
  // Frames count from 0 and labels from 1: a break in frame 0 starts the second frame, labelled
  // FRAME_2.
  buffer.Insert(position, Format("\r\n</FRAME>\r\n\r\n<FRAME LABEL=\"FRAME_%d\">", currentFrameNumber + 2));
  // Insert has carried the insertion point behind the new start tag; this puts it back.
  buffer.SetInsertionPoint(position);
}

}  // namespace vorn::authoring
