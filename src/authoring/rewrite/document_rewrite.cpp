#include "authoring/rewrite/document_rewrite.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "authoring/rewrite/document_check.h"
#include "authoring/rewrite/notes.h"
#include "lib/markup/frame_index.h"
#include "lib/markup/markup_scanner.h"
#include "lib/paths.h"
#include "platform/dos/ascii.h"
#include "platform/gui/pointer.h"

namespace vorn::authoring {
namespace {

// Named after the document as the host spells it, and found under exactly that name: a backup that differs only in
// case belongs to another document.
std::string BackupPath(const FileSystem& files, std::string_view documentPath) {
  return CompanionPath(files, documentPath, "BKP");
}

// A document that is itself named *.FRM must not go as its own index. An index that stays is found stale.
void DeleteFrameIndexFile(const FileSystem& files, std::string_view documentPath) {
  const std::string index = FrameIndexPath(files, documentPath);
  if (index != FullFilePath(files, documentPath)) std::ignore = files.Remove(index, Naming::Exact);
}

}  // namespace

bool DocumentRewrite::Splice(size_t from, size_t to, std::string_view text) {
  return Splice(from, to, text, viewing_.CurrentFrame().number);
}

bool DocumentRewrite::Splice(size_t from, size_t to, std::string_view text, int frameNumber) {
  const std::string path = viewing_.DocumentPath();
  const Hourglass hourglass;
  std::string changed = viewing_.CurrentDocument()->text;
  changed.replace(from, to - from, text);

  viewing_.EnterDocumentDirectory();
  const Result<int> frames = CheckChange(host_, *viewing_.CurrentDocument(), changed, from, to);
  if (!frames) {
    ShowWarning(host_.Boxes(), "The document was not changed.\n\n" + frames.Failure().message);
    return false;
  }
  const bool wasModified = DocumentModified();
  if (!MayOverwrite() || !BackUpOnce()) return false;
  if (!WriteDocument(path, changed)) {
    if (!wasModified && host_.Files().Remove(BackupPath(host_.Files(), path), Naming::Exact)) backup_.reset();
    return false;
  }
  viewing_.OpenDocument(path, "", std::min(frameNumber, *frames - 1), 0);
  return true;
}

bool DocumentRewrite::RewriteTagAttributes(TagLevel level, std::string_view attributes) {
  const reader::Document& document = *viewing_.CurrentDocument();
  const size_t start = level == TagLevel::File ? document.fileTagStart : viewing_.CurrentFrame().start;
  MarkupScanner scanner(document.text, host_);
  const std::string tag = Format("<%ls%ls>", scanner.ParseStartTag(start).name, attributes);
  return Splice(start, scanner.ScanCursor(), tag);
}

bool DocumentRewrite::DocumentReadOnly() const {
  const std::optional<FileInfo> file = host_.Files().Info(viewing_.DocumentPath());
  return file && file->readOnly;
}

bool DocumentRewrite::CheckWritable() {
  if (!DocumentReadOnly()) return true;
  host_.Boxes().Tell("File is marked READ_ONLY", viewing_.DocumentPath());
  return false;
}

bool DocumentRewrite::BackUpOnce() { return DocumentModified() || BackupDocument(); }

bool DocumentRewrite::IsOwnFile(std::string_view path) const { return IsTheDocument(path) || IsCompanionFile(path); }

// Under whatever name leads to it, and under each name that the suite might give it: the document's base name exactly,
// with the extension in any case.
bool DocumentRewrite::IsCompanionFile(std::string_view path) const {
  const FileSystem& files = host_.Files();
  const std::string document = viewing_.DocumentPath();
  const std::string full = FullFilePath(files, path);
  const std::optional<FileInfo> file = files.Info(path);
  for (const std::string& companion : {BackupPath(files, document), FrameIndexPath(files, document)}) {
    if (companion == document) continue;
    if (file && file == files.Info(companion, Naming::Exact)) return true;
    if (ReplaceExtension(full, "") == ReplaceExtension(companion, "") &&
        EqualNoCase(PartsOf(full).extension, PartsOf(companion).extension)) {
      return true;
    }
  }
  return false;
}

bool DocumentRewrite::IsTheDocument(std::string_view path) const {
  const FileSystem& files = host_.Files();
  const std::optional<FileInfo> file = files.Info(path);
  return FullFilePath(files, path) == viewing_.DocumentPath() || (file && file == files.Info(viewing_.DocumentPath()));
}

// The file holds every change, unless another program wrote it or it has vanished meanwhile; then the text that the
// author sees is written, after the question, and read again.
bool DocumentRewrite::Save() {
  const Hourglass hourglass;
  const std::shared_ptr<const reader::Document> document = viewing_.CurrentDocument();
  const bool missing = !host_.Files().Exists(document->path);
  if (missing || (DocumentModified() && !HoldsWhatWasLoaded())) {
    if (!missing && !MayOverwrite()) return false;
    if (!WriteDocument(document->path, document->text)) return false;
    viewing_.OpenDocument(document->path, "", viewing_.CurrentFrame().number, viewing_.ScrollPosition());
  }
  DeleteBackup(document->path);
  backup_.reset();
  return true;
}

bool DocumentRewrite::DiscardChanges() {
  if (!backup_) return true;
  if (!RestoreBackup(*backup_)) return false;
  DeleteFrameIndexFile(host_.Files(), viewing_.DocumentPath());
  DeleteBackup(viewing_.DocumentPath());
  backup_.reset();
  return true;
}

// Another name leaves the document and its backup as they are on the disk, whatever wrote the document meanwhile; its
// own name writes over it as a change does.
bool DocumentRewrite::SaveAs(const std::string& path) {
  const Hourglass hourglass;
  if (IsCompanionFile(path)) {
    ShowWarning(host_.Boxes(),
                Format("%ls is the backup or the index of the open document.\nChoose another name.", path));
    return false;
  }
  if (IsTheDocument(path) && !MayOverwrite()) return false;
  if (!FitsDocumentPath(path) || !WriteDocument(path, viewing_.CurrentDocument()->text)) return false;
  std::optional<std::string> backup = std::exchange(backup_, std::nullopt);
  if (viewing_.OpenDocument(path, "", viewing_.CurrentFrame().number, 0) == Outcome::Done) return true;
  backup_ = std::move(backup);
  return false;
}

// The open document may itself bear the backup's name.
void DocumentRewrite::DeleteBackup(const std::string& documentPath) {
  const std::string backup = BackupPath(host_.Files(), documentPath);
  if (backup != viewing_.DocumentPath()) Remove(backup, Naming::Exact);
}

bool DocumentRewrite::Create(const std::string& path, std::string_view text, std::string_view label) {
  if (!FitsDocumentPath(path)) return false;
  const FileSystem& files = host_.Files();
  if (!files.Replace(path, text) ||
      !files.Replace(BackupPath(files, path), "", std::nullopt, Links::Refuse, Naming::Exact)) {
    host_.ShowCodedMessage("F0004", path);
    return false;
  }
  DeleteFrameIndexFile(files, path);
  if (viewing_.OpenDocument(path, label, 0, 0) == Outcome::Done) backup_ = "";
  return DocumentModified();
}

bool DocumentRewrite::RestoreBackup(std::string_view backup) {
  const std::string path = viewing_.DocumentPath();
  if (host_.Files().Read(path).ValueOr("") == backup && !backup.empty()) return true;
  return MayOverwrite() && (backup.empty() ? Remove(path) : Write(path, backup));
}

// After a change that was written, the text that was loaded is what the suite last wrote: the document was reopened.
bool DocumentRewrite::HoldsWhatWasLoaded() const {
  const Result<std::string> onDisk = host_.Files().Read(viewing_.DocumentPath());
  return onDisk && *onDisk == viewing_.CurrentDocument()->text;
}

bool DocumentRewrite::MayOverwrite() {
  if (!CheckWritable()) return false;
  if (HoldsWhatWasLoaded()) return true;
  return host_.Boxes().Confirm(
      Format("File <%s> changed on disk since it was loaded.\r\n\r\nOverwrite it?", viewing_.DocumentPath()), "Warning",
      Icon::Exclamation);
}

// The backup takes the file rather than the loaded text, so that it keeps what another program wrote meanwhile.
bool DocumentRewrite::BackupDocument() {
  const std::string path = viewing_.DocumentPath();
  if (BackupPath(host_.Files(), path) == path) {
    host_.Boxes().Tell("A backup file cannot be changed.\nSave it under another name first.", path, Icon::Stop);
    return false;
  }
  std::string bytes = host_.Files().Read(path).ValueOr("");
  if (bytes.empty()) bytes = viewing_.CurrentDocument()->text;
  if (!Write(BackupPath(host_.Files(), path), bytes, Links::Refuse, Naming::Exact)) return false;
  DeleteFrameIndexFile(host_.Files(), path);
  backup_ = std::move(bytes);
  return true;
}

bool DocumentRewrite::FitsDocumentPath(const std::string& path) {
  if (path.size() > reader::kLongestDocumentPath) host_.ShowCodedMessage("I0011", path);
  return path.size() <= reader::kLongestDocumentPath;
}

bool DocumentRewrite::WriteDocument(const std::string& path, std::string_view text) {
  if (!Write(path, text)) return false;
  DeleteFrameIndexFile(host_.Files(), path);
  return true;
}

bool DocumentRewrite::Write(const std::string& path, std::string_view bytes, Links links, Naming naming) {
  return Succeeded(host_.Boxes(), host_.Files().Replace(path, bytes, std::nullopt, links, naming),
                   path + " cannot be written");
}

bool DocumentRewrite::Remove(const std::string& path, Naming naming) {
  return Succeeded(host_.Boxes(), host_.Files().Remove(path, naming), path + " cannot be deleted");
}

}  // namespace vorn::authoring
