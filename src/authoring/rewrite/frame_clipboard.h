// Copying, cutting and pasting whole frames through the clipboard.
#pragma once

#include "authoring/rewrite/document_rewrite.h"

class QWidget;

namespace vorn::authoring {

// Numbered as the buttons of the dialog.
enum class PastePlace { After = 2883, Before = 2884 };

class FrameClipboard {
 public:
  FrameClipboard(Host& host, const reader::Viewing& viewing, DocumentRewrite& rewrite)
      : host_(host), viewing_(viewing), rewrite_(rewrite) {}

  void CopyFrameToClipboard() const;
  void CutCurrentFrame();
  void ShowPasteFrameDialog(QWidget* owner);
  void PasteFrameFromClipboard(PastePlace where);
  // The frame that then bears the current number is shown.
  bool InsertTextAtFrame(PastePlace where, std::string_view text);

 private:
  Host& host_;
  const reader::Viewing& viewing_;
  DocumentRewrite& rewrite_;
};

}  // namespace vorn::authoring
