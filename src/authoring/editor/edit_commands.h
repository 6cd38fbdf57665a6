// The commands of the Edit menu that need no dialog of their own. They change only the edit buffer.
#pragma once

#include <string>

#include "authoring/editor/edit_buffer.h"
#include "lib/host.h"

namespace vorn::authoring {

struct SelectionUse {
  bool remove = false;
  bool toClipboard = false;
};

void ShowNoSelection(Prompter& boxes);
void ShowNoInsertionPoint(Prompter& boxes);

// These need a selection.
void CopyOrCutSelection(EditBuffer& buffer, SelectionUse use);
// The text goes only once it is in the file.
void CutSelectionToFile(Host& host, EditBuffer& buffer, const std::string& path);

// These need an insertion point.
void PasteClipboardAtCaret(Prompter& boxes, EditBuffer& buffer);
void PasteFileAtCaret(Host& host, EditBuffer& buffer, const std::string& path);
// The new frame is labelled by the number, from 1, that it will have.
void InsertFrameBreak(EditBuffer& buffer, int currentFrameNumber);

}  // namespace vorn::authoring
