// What the authoring dialogs work on, and the steps that they share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "authoring/rewrite/document_rewrite.h"
#include "lib/ui/file_dialog.h"
#include "platform/gui/controls.h"

namespace vorn::authoring {

struct DialogContext {
  Host& host;
  reader::Viewing& viewing;
  DocumentRewrite& rewrite;
  FileDialog& fileDialog;
  // Shows the panel state anew.
  std::function<void()> layoutPanel;
  std::function<void()> saveAs;

  // An existing file. The current directory stays, so the document's relative names keep their meaning.
  std::optional<ChosenFile> ChooseFile(QWidget* owner, std::string_view title, std::string_view pattern) const;
  // The same, putting the path into a field.
  void ChooseFileInto(TextField& field, std::string_view title, std::string_view pattern) const;
  // A program's field holds a command line, so the name is written as the starter reads it.
  void ChooseProgramInto(TextField& field, std::string_view title, std::string_view pattern) const;

  const TagRecord& TagOf(TagLevel level) const;
  // False, after a box, when a writer refused the attributes or the document could not be changed.
  bool RewriteTag(TagLevel level, const Result<std::string>& attributes) const;
};

}  // namespace vorn::authoring
