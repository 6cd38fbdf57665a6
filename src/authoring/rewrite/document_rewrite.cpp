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

// What follows for the author when a step is refused.
constexpr std::string_view kNotChanged = "The document was not changed.";
constexpr std::string_view kSaveElsewhere = "Save As keeps the changes under another name.";
constexpr std::string_view kChangesKept = "The changes are kept.";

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
    ShowWarning(host_.Boxes(), std::string(kNotChanged) + "\n\n" + frames.Failure().message);
    return false;
  }
  const bool wasModified = DocumentModified();
  if (!MayOverwrite(kNotChanged) || !BackUpOnce()) return false;
  if (!RewriteDocument(changed, std::min(frameNumber, *frames - 1), 0)) {
    if (!wasModified && host_.Files().Remove(BackupPath(host_.Files(), path), Naming::Exact)) backup_.reset();
    return false;
  }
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

// The file holds every change, unless another program wrote it or it has gone meanwhile; then the text that the
// author sees is written, after the question. A backup that a run cut short left behind goes on the same terms.
bool DocumentRewrite::Save() {
  const Hourglass hourglass;
  const std::shared_ptr<const reader::Document> document = viewing_.CurrentDocument();
  const Status loaded = host_.Files().CheckIdentity(document->path, document->identity);
  const bool gone = !loaded && loaded.Failure().IsNotFound();
  const std::string backup = BackupPath(host_.Files(), document->path);
  const bool endsARun = DocumentModified() || (backup != document->path && host_.Files().Exists(backup, Naming::Exact));
  if (gone || (endsARun && !HoldsWhatWasLoaded())) {
    const std::string kept = DocumentModified() ? std::string(kSaveElsewhere) : backup + " is kept.";
    if (!gone && !MayOverwrite(kept)) return false;
    if (!RewriteDocument(document->text, viewing_.CurrentFrame().number, viewing_.ScrollPosition())) return false;
  }
  DeleteBackup(document->path);
  backup_.reset();
  return true;
}

// Where another file has taken the document's place, the changes go all the same, and the backup stays for the author.
bool DocumentRewrite::DiscardChanges() {
  if (!backup_) return true;
  const std::string path = viewing_.DocumentPath();
  const std::string kept = backup_->empty() ? ""
                                            : Format("%ls keeps the document as it was before the changes.",
                                                     BackupPath(host_.Files(), path));
  if (StillLoaded(kept)) {
    if (!RestoreBackup(*backup_)) return false;
    DeleteFrameIndexFile(host_.Files(), path);
    DeleteBackup(path);
  } else if (backup_->empty()) {
    DeleteBackup(path);
  }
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
  if (!FitsDocumentPath(path)) return false;
  const std::shared_ptr<const reader::Document> document = viewing_.CurrentDocument();
  const int frame = viewing_.CurrentFrame().number;
  // Opening another document would ask the save question.
  std::optional<std::string> backup = std::exchange(backup_, std::nullopt);
  const auto saveElsewhere = [&] {
    if (!WriteDocument(path, document->text)) return false;
    const std::optional<FileIdentity> written = IdentifyWritten(path, document->text);
    return written && viewing_.OpenWritten(path, *written, frame, 0) == Outcome::Done;
  };
  const bool saved =
      IsTheDocument(path) ? MayOverwrite(kSaveElsewhere) && RewriteDocument(document->text, frame, 0) : saveElsewhere();
  if (!saved) backup_ = std::move(backup);
  return saved;
}

// The open document may itself bear the backup's name.
void DocumentRewrite::DeleteBackup(const std::string& documentPath) {
  const std::string backup = BackupPath(host_.Files(), documentPath);
  if (backup != viewing_.DocumentPath()) Remove(backup, Naming::Exact);
}

bool DocumentRewrite::Create(const std::string& path, std::string_view text, std::string_view label) {
  if (!FitsDocumentPath(path)) return false;
  const FileSystem& files = host_.Files();
  // The suite names it, so a link in its place is not the author's.
  if (!files.Replace(path, text, std::nullopt, Links::Refuse) ||
      !files.Replace(BackupPath(files, path), "", std::nullopt, Links::Refuse, Naming::Exact)) {
    host_.ShowCodedMessage("F0004", path);
    return false;
  }
  DeleteFrameIndexFile(files, path);
  if (viewing_.OpenDocument(path, label, 0, 0) == Outcome::Done) backup_ = "";
  return DocumentModified();
}

bool DocumentRewrite::RestoreBackup(std::string_view backup) {
  const reader::Document& document = *viewing_.CurrentDocument();
  if (!backup.empty() && host_.Files().Read(document.path, document.identity).ValueOr("") == backup) return true;
  if (!MayOverwrite(kChangesKept)) return false;
  return backup.empty() ? Remove(document.path) : WriteLoadedFile(backup).has_value();
}

// Only the file that was loaded may be written or copied; one that has gone may be written anew. What took its place
// is reported, with what follows for the author.
bool DocumentRewrite::StillLoaded(std::string_view consequence) {
  const reader::Document& document = *viewing_.CurrentDocument();
  const Status loaded = host_.Files().CheckIdentity(document.path, document.identity);
  if (loaded || loaded.Failure().IsNotFound()) return true;
  ShowWarning(host_.Boxes(), Format("%ls:\n%ls.\n\nNothing was written or copied. %ls", document.path,
                                    loaded.Failure().message, consequence));
  return false;
}

// After a change was written the document was read again, so the text that was loaded is what the suite last wrote.
bool DocumentRewrite::HoldsWhatWasLoaded() const {
  const reader::Document& document = *viewing_.CurrentDocument();
  const Result<std::string> onDisk = host_.Files().Read(document.path, document.identity);
  return onDisk && *onDisk == document.text;
}

// The question about another program's changes is asked only of the file that was loaded.
bool DocumentRewrite::MayOverwrite(std::string_view consequence) {
  if (!StillLoaded(consequence) || !CheckWritable()) return false;
  if (HoldsWhatWasLoaded()) return true;
  return host_.Boxes().Confirm(
      Format("File <%s> changed on disk since it was loaded.\r\n\r\nOverwrite it?", viewing_.DocumentPath()), "Warning",
      Icon::Exclamation);
}

// The backup takes the file rather than the loaded text, so that it keeps what another program wrote meanwhile.
bool DocumentRewrite::BackupDocument() {
  const reader::Document& document = *viewing_.CurrentDocument();
  const std::string& path = document.path;
  if (BackupPath(host_.Files(), path) == path) {
    host_.Boxes().Tell("A backup file cannot be changed.\nSave it under another name first.", path, Icon::Stop);
    return false;
  }
  if (!StillLoaded(kNotChanged)) return false;
  Result<std::string> onDisk = host_.Files().Read(path, document.identity);
  if (!onDisk && !onDisk.Failure().IsNotFound()) {
    return Succeeded(host_.Boxes(), onDisk.Failure(), path + " cannot be backed up");
  }
  std::string bytes = std::move(onDisk).ValueOr("");
  if (bytes.empty()) bytes = document.text;
  // Whoever may not read the document may not read its backup either.
  const FileRules backup(Links::Refuse, Access::Kept, host_.Files().Permissions(path));
  if (!Write(BackupPath(host_.Files(), path), bytes, backup, Naming::Exact)) return false;
  DeleteFrameIndexFile(host_.Files(), path);
  backup_ = std::move(bytes);
  return true;
}

bool DocumentRewrite::FitsDocumentPath(const std::string& path) {
  if (path.size() > reader::kLongestDocumentPath) host_.ShowCodedMessage("I0011", path);
  return path.size() <= reader::kLongestDocumentPath;
}

std::optional<FileIdentity> DocumentRewrite::WriteLoadedFile(std::string_view text) {
  const FileSystem& files = host_.Files();
  const reader::Document& document = *viewing_.CurrentDocument();
  const Result<FileIdentity> replaced = files.Replace(document.path, document.identity, text);
  Status written = replaced ? Status() : replaced.Failure();
  if (!replaced && replaced.Failure().IsNotFound()) {
    // Made anew, through no link but the one that led to it.
    written =
        files.Replace(document.path, text, std::nullopt, document.identity.linkTarget ? Links::Follow : Links::Refuse);
  }
  if (!Succeeded(host_.Boxes(), written, document.path + " cannot be written")) return std::nullopt;
  DeleteFrameIndexFile(files, document.path);
  return replaced ? *replaced : IdentifyWritten(document.path, text);
}

// A file that was made anew has no identity to expect yet. What stands in its place is taken for it only while it
// holds the bytes written: a file put there meanwhile holds others.
std::optional<FileIdentity> DocumentRewrite::IdentifyWritten(const std::string& path, std::string_view text) {
  const FileSystem& files = host_.Files();
  const Result<FileIdentity> identity = files.Identify(path);
  if (identity && files.Read(path, *identity).ValueOr("") == text) return *identity;
  ShowWarning(host_.Boxes(),
              Format("%ls:\nAnother file took its place as soon as it was written.\n\nIt was not opened.", path));
  return std::nullopt;
}

// The document is read back from the very file that was written, whatever a name may lead to by then.
bool DocumentRewrite::RewriteDocument(std::string_view text, int frameNumber, int scrollPosition) {
  const std::optional<FileIdentity> written = WriteLoadedFile(text);
  if (written) viewing_.OpenWritten(viewing_.DocumentPath(), *written, frameNumber, scrollPosition);
  return written.has_value();
}

bool DocumentRewrite::WriteDocument(const std::string& path, std::string_view text) {
  if (!Write(path, text)) return false;
  DeleteFrameIndexFile(host_.Files(), path);
  return true;
}

bool DocumentRewrite::Write(const std::string& path, std::string_view bytes, FileRules rules, Naming naming) {
  return Succeeded(host_.Boxes(), host_.Files().Replace(path, bytes, std::nullopt, rules, naming),
                   path + " cannot be written");
}

bool DocumentRewrite::Remove(const std::string& path, Naming naming) {
  return Succeeded(host_.Boxes(), host_.Files().Remove(path, naming), path + " cannot be deleted");
}

}  // namespace vorn::authoring
