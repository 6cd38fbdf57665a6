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
  return ReplaceExtension(FullFilePath(files, documentPath), "BKP");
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

bool DocumentRewrite::IsOwnFile(std::string_view path) const {
  const FileSystem& files = host_.Files();
  const std::string backup = BackupPath(files, viewing_.DocumentPath());
  const std::optional<FileInfo> file = files.Info(path);
  return file ? file == files.Info(viewing_.DocumentPath()) || file == files.Info(backup, Naming::Exact)
              : FullFilePath(files, path) == backup;
}

// The file already holds every change, unless it has vanished meanwhile.
bool DocumentRewrite::Save() {
  const Hourglass hourglass;
  const reader::Document& document = *viewing_.CurrentDocument();
  if (!host_.Files().Exists(document.path) && !WriteDocument(document.path, document.text)) return false;
  DeleteBackup(document.path);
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

bool DocumentRewrite::SaveAs(const std::string& path) {
  const Hourglass hourglass;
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

bool DocumentRewrite::MayOverwrite() {
  const std::string path = viewing_.DocumentPath();
  if (!CheckWritable()) return false;
  const Result<std::string> onDisk = host_.Files().Read(path);
  if (onDisk && *onDisk == viewing_.CurrentDocument()->text) return true;
  return host_.Boxes().Confirm(Format("File <%s> changed on disk since it was loaded.\r\n\r\nOverwrite it?", path),
                               "Warning", Icon::Exclamation);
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
