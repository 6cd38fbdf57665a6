// What the dialogs that write markup into the revisable editor's buffer have in common.
#pragma once

#include "authoring/dialogs/dialog_context.h"
#include "authoring/editor/edit_buffer.h"
#include "authoring/markup/text_edit.h"
#include "platform/gui/dialog.h"

namespace vorn::authoring {

// Works at the buffer's insertion point and selection or, from the tag column, on the item that opens at `clicked`,
// which must scan. Run it as a command of RevisableMode::Edit, which takes the backup.
class InsertionDialog : public Dialog {
 protected:
  InsertionDialog(QWidget* owner, std::string_view caption, const DialogContext& context, EditBuffer& buffer,
                  std::optional<size_t> clicked);

  const DialogContext& Context() const { return context_; }
  std::string_view Source() const { return buffer_.Text(); }
  const EditPlace& Place() const { return place_; }

  // "Save" makes the edits that the function gives and ends the dialog, or shows why there are none.
  void AddSaveAndCancel(std::function<Result<TextEdits>()> write);

 private:
  void Save(const Result<TextEdits>& edits);

  const DialogContext& context_;
  EditBuffer& buffer_;
  EditPlace place_;
};

}  // namespace vorn::authoring
