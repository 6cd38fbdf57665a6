// New, Save and Save As, and the question that settles a run of changes.
#pragma once

#include <functional>
#include <optional>

#include "authoring/rewrite/document_rewrite.h"
#include "lib/ui/file_choice.h"
#include "reader/document/navigator.h"

namespace vorn::authoring {

// Runs the file dialog.
using FileChooser = std::function<std::optional<ChosenFile>(const FileRequest&)>;

class DocumentCommands {
 public:
  DocumentCommands(Host& host, reader::Viewing& viewing, reader::Navigator& navigator, DocumentRewrite& rewrite,
                   FileChooser chooseFile)
      : host_(host), viewing_(viewing), navigator_(navigator), rewrite_(rewrite), chooseFile_(std::move(chooseFile)) {}

  // True when the new document is open.
  bool New();
  void Save();
  Outcome SaveAs();
  // Asks only about a changed document. False when the author cancels, or what was chosen could not be done.
  bool PromptSaveChanges();

 private:
  bool KeepChanges();
  bool CreateUntitled(const std::string& path);

  Host& host_;
  reader::Viewing& viewing_;
  reader::Navigator& navigator_;
  DocumentRewrite& rewrite_;
  FileChooser chooseFile_;
};

}  // namespace vorn::authoring
