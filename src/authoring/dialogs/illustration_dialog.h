// The dialog that writes a GRAPHIC element at the insertion point.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "platform/gui/radio_group.h"

namespace vorn::authoring {

class IllustrationDialog : public InsertionDialog {
 public:
  // The picture is proposed one line height below the text.
  IllustrationDialog(QWidget* owner, const DialogContext& context, EditBuffer& buffer, int lineHeight);

  // Only picks the pattern of the file dialog.
  enum class FileType { Bitmap = 13069, Pcx = 13070, Group4 = 13071, PictureFile = 13073 };

 private:
  Result<TextEdits> IncludeIllustration() const;

  TextField* fileName_;
  TextField* x_;
  TextField* y_;
  RadioGroup<FileType> types_;
  std::string_view pattern_ = "*.g4";
};

}  // namespace vorn::authoring
