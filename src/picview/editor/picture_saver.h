// Saving the picture file, and the questions that are asked before changes would be lost.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib/ui/file_choice.h"
#include "picview/viewer.h"

namespace vorn::picview {

// Runs the file dialog over the window or dialog that is in front.
using FileChooser = std::function<std::optional<ChosenFile>(const FileRequest&)>;

// Every operation is false when the changes are still unsaved and not given up; a failure has been reported.
class PictureSaver {
 public:
  PictureSaver(Viewer& viewer, FileChooser chooseFile) : viewer_(viewer), chooseFile_(std::move(chooseFile)) {}

  bool Save() { return WritePictureFile(viewer_.State().picPath); }
  bool SaveAs();
  bool AskSaveChanges();
  // Unlike the other question, it has no Cancel, and asks for a name when the file has none.
  bool AskBeforeExit();

 private:
  bool WritePictureFile(const std::string& path);
  Answer AskWhetherToSave(Buttons buttons) const;

  Viewer& viewer_;
  FileChooser chooseFile_;
};

}  // namespace vorn::picview
