// The suite's own dialog for opening and saving files.
#pragma once

#include <optional>

#include <QWidget>

#include "lib/ui/file_choice.h"

namespace vorn {

// One for the life of a program, because the path options last from one choice to the next.
class FileDialog {
 public:
  explicit FileDialog(Host& host) : host_(host) {}

  // After a choice the current directory is the file's; after Cancel it is as before.
  std::optional<ChosenFile> OpenFileBox(QWidget* owner, const FileRequest& request);
  void SetPathOptions(PathOptions options) { options_ = options; }

 private:
  Host& host_;
  PathOptions options_;
};

}  // namespace vorn
