/*
 * Writes the picture file and decides whether unsaved changes may be dropped. Both ways of saving
 * end in WritePictureFile, which clears the changed flag once the file is written; the two
 * questions are skipped while that flag is clear.
 */
#include "picview/editor/picture_saver.h"

namespace vorn::picview {
namespace {

Status Write(const PictureFile& file, const FileSystem& files, std::string_view path) {
  // Cut short, the name would be that of another file.
  if (file.header.pictureName.size() > PictureFileHeader::kLongestName) {
    return Error{
        Format("The name of the image file is longer than %d characters:\n%ls\n\nGive it a shorter one in "
               "Picture Information.",
               PictureFileHeader::kLongestName, file.header.pictureName)};
  }
  return file.Write(files, path);
}

}  // namespace

bool PictureSaver::SaveAs() {
  const std::optional<ChosenFile> chosen = chooseFile_(
      {.title = "Select File to save PIC to", .mode = FileMode::Save, .filter = "*.PIC", .startEmpty = true});
  if (!chosen || !WritePictureFile(chosen->fullPath)) return false;
  // Set only after a successful write, so that a failed or dismissed SaveAs leaves later saves
  // going to the old path.
  viewer_.State().picPath = chosen->fullPath;
  return true;
}

bool PictureSaver::AskSaveChanges() {
  if (!viewer_.State().changed) return true;
  const Answer answer = AskWhetherToSave(Buttons::YesNoCancel);
  // Yes counts only if the save succeeds, and Cancel gives false. No falls through and clears the
  // flag, so the same changes are not asked about again.
  if (answer != Answer::No) return answer == Answer::Yes && Save();
  viewer_.State().changed = false;
  return true;
}

bool PictureSaver::AskBeforeExit() {
  if (!viewer_.State().changed) return true;
  const Answer answer = AskWhetherToSave(Buttons::YesNo);
  // No lets the exit proceed with the flag still set.
  if (answer != Answer::Yes) return answer == Answer::No;
  return viewer_.State().picPath == kUntitledPic ? SaveAs() : Save();
}

bool PictureSaver::WritePictureFile(const std::string& path) {
  Host& host = viewer_.GetHost();
  if (const Status written = Write(viewer_.StoreWindowGeometry(), host.Files(), path); !written) {
    host.Boxes().Tell(written.Failure().message, "");
    return false;
  }
  viewer_.State().changed = false;
  return true;
}

Answer PictureSaver::AskWhetherToSave(Buttons buttons) const {
  return viewer_.GetHost().Boxes().Ask("PIC file has been changed.\nSave changes?", "Plateshow", buttons,
                                       Icon::Exclamation);
}

}  // namespace vorn::picview
