/*
 * Fixes the place where a dialog writes, then applies the edits that the derived dialog's function
 * gives on Save. The place is computed once, in the constructor.
 */
#include "authoring/dialogs/insertion_dialog.h"

#include "authoring/rewrite/notes.h"
#include "lib/markup/set_instruction.h"

namespace vorn::authoring {
namespace {

// Scans from the start of the text because a SET instruction can change the start character for
// what follows.
char MarkupStartCharBehind(std::string_view text) {
  MarkupScanner scanner(text);
  for (size_t position = 0; const std::optional<size_t> item = scanner.FindNextMarkup(position);) {
    try {
      if (scanner.LastMarkupKind() == MarkupKind::Instruction) {
        ApplySet(scanner.ParseInstruction(*item), scanner);
      } else {
        scanner.SkipMarkup(*item, scanner.LastMarkupKind());
      }
      position = scanner.ScanCursor();
    } catch (const MarkupError&) {
      // The editor shows malformed markup as text.
      position = *item + 1;
    }
  }
  return scanner.MarkupStartChar();
}

}  // namespace

InsertionDialog::InsertionDialog(QWidget* owner, std::string_view caption, const DialogContext& context,
                                 EditBuffer& buffer, std::optional<size_t> clicked)
    : Dialog(owner, caption), context_(context), buffer_(buffer) {
  // A clicked item wins over the insertion point; without a selection the range is empty.
  const size_t start = clicked.value_or(buffer.InsertionPoint().value_or(0));
  place_ = {start, buffer.SelectionEnd().value_or(start), clicked.has_value(),
            MarkupStartCharBehind(Source().substr(0, start))};
}

void InsertionDialog::AddSaveAndCancel(std::function<Result<TextEdits>()> write) {
  AddDefaultButton(ControlId::Ok, "Save", [this, write = std::move(write)] { Save(write()); });
  AddCancelButton("Cancel");
}

void InsertionDialog::Save(const Result<TextEdits>& edits) {
  if (!edits) {
    // A failure without a message is silent; either way the dialog stays open.
    if (!edits.Failure().message.empty()) ShowNote(context_.host.Boxes(), edits.Failure().message);
    return;
  }
  // Positions are used as given, so the order of the edits matters.
  for (const TextEdit& edit : *edits) buffer_.Replace(edit.from, edit.to, edit.text);
  accept();
}

}  // namespace vorn::authoring
