// The tag editor: writes a start tag, with its end tag behind the selection, or changes one.
#pragma once

#include <array>

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/markup/element_markup.h"

namespace vorn::authoring {

class TagDialog : public InsertionDialog {
 public:
  TagDialog(QWidget* owner, const DialogContext& context, EditBuffer& buffer,
            std::optional<size_t> clickedTag = std::nullopt);

  // Lists the style sheet that is in force; call it again when another has been loaded.
  void FillStyleList();

 private:
  struct Row {
    TextField* name;
    TextField* value;
  };

  void AddNameAndList();
  void AddAttributes();
  void SelectStyle();
  void ShowFormat();
  Result<TextEdits> TagEditProc() const;

  TextField* name_;
  ListBox* styles_;
  std::array<Row, TagForm::kRows> rows_{};
};

}  // namespace vorn::authoring
