#include "authoring/rewrite/document_commands.h"

#include "lib/paths.h"
#include "platform/dos/ascii.h"

namespace vorn::authoring {
namespace {

constexpr std::string_view kUntitled = "untitled.kdx";

std::string NewDocumentTemplate(std::string_view applDir) {
  return Format(
      "<FILE STYLE='%ls/styles/%ls' TITLE='untitled'>\r\n"
      "<FRAME LABEL='FRAME_1'>\r\n"
      "Use the Authoring, Frame Properties menu option to set FRAME parameters\r\n"
      "</FRAME>\n</FILE>\r\n",
      applDir, "DEFAULT.STY");
}

}  // namespace

bool DocumentCommands::New() {
  // Save As, to which the question may lead, changes the directory.
  const std::string path = reader::FullDocumentPath(host_.Files(), kUntitled);
  const bool wasModified = rewrite_.DocumentModified();
  if (!PromptSaveChanges()) return false;
  if (CreateUntitled(path)) return true;
  // The document stays open, and No has put its earlier text back on the disk.
  if (wasModified && host_.Files().Exists(viewing_.DocumentPath())) viewing_.Reload();
  return false;
}

bool DocumentCommands::CreateUntitled(const std::string& path) {
  if (host_.Files().Exists(path) && !host_.Boxes().Confirm("File Exists, Overwrite It?", path, Icon::Question)) {
    return false;
  }
  const auto create = [&] {
    return rewrite_.Create(path, NewDocumentTemplate(host_.ApplDir()), "FRAME_1") ? Outcome::Done : Outcome::Failed;
  };
  return navigator_.WithHistory(create) == Outcome::Done;
}

void DocumentCommands::Save() {
  if (viewing_.DocumentLoaded()) rewrite_.Save();
}

Outcome DocumentCommands::SaveAs() {
  if (!viewing_.DocumentLoaded()) return Outcome::Failed;
  FileRequest request;
  request.title = "Save Document as...";
  request.mode = FileMode::Save;
  request.filter = "*.KDX";
  request.proposedPath = viewing_.DocumentPath();
  const std::optional<ChosenFile> file = chooseFile_(request);
  if (!file) return Outcome::Cancelled;
  const bool saved = rewrite_.SaveAs(file->fullPath);
  viewing_.EnterDocumentDirectory();
  return saved ? Outcome::Done : Outcome::Failed;
}

bool DocumentCommands::PromptSaveChanges() {
  if (!rewrite_.DocumentModified()) return true;
  const std::string question = Format("File <%s> changed.\r\n\r\nSave changes?", viewing_.DocumentPath());
  switch (host_.Boxes().Ask(question, "Warning", Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes: return KeepChanges();
    case Answer::No: return rewrite_.DiscardChanges();
    default: return false;
  }
}

// When the author gives no name, the document stays on the disk as untitled.
bool DocumentCommands::KeepChanges() {
  const std::string path = viewing_.DocumentPath();
  const Outcome named = EqualNoCase(FileNameOf(path), kUntitled) ? SaveAs() : Outcome::Cancelled;
  if (named == Outcome::Cancelled) return rewrite_.Save();
  if (named == Outcome::Done) rewrite_.DeleteBackup(path);
  return named == Outcome::Done;
}

}  // namespace vorn::authoring
