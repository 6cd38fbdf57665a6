// The dialog that makes the selection a hot spot, or changes one instruction.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/markup/hot_spot_markup.h"
#include "platform/gui/radio_group.h"

namespace vorn::authoring {

class HotSpotDialog : public InsertionDialog {
 public:
  HotSpotDialog(QWidget* owner, const DialogContext& context, EditBuffer& buffer,
                std::optional<size_t> clickedInstruction = std::nullopt);

 private:
  void ListFiles();
  void AppendChosenFrameLabel(const std::string& documentPath, std::string& text);
  Result<TextEdits> HotSpotEditProc() const;

  RadioGroup<HotSpotType> types_;
  TextArea* text_;
  std::string_view pattern_ = "*.kdx";  // Of the file dialog; follows the clicks on the types.
};

}  // namespace vorn::authoring
