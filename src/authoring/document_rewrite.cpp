/*
 * Carries a change of the source through to the disk. Splice applies it to a copy of the loaded
 * text, has the result checked, asks before overwriting, makes a backup and replaces the file. It
 * then reopens the document, so the loaded text comes from the file again. documentModified_
 * records that the backup exists, and so limits it to one.
 */
#include "authoring/document_rewrite.h"

#include <tuple>

#include "authoring/document_check.h"
#include "lib/markup/frame_index.h"
#include "lib/markup/markup_scanner.h"
#include "lib/paths.h"
#include "platform/dos/ascii.h"

namespace vorn::authoring {
namespace {

std::string BackupPath(std::string_view documentPath) { return ReplaceExtension(documentPath, "BKP"); }

// A document that is itself named *.frm must not go as its own index. An index that stays is found stale.
void DeleteFrameIndexFile(const FileSystem& files, std::string_view documentPath) {
  const std::string index = FrameIndexPath(documentPath);
  if (!EqualNoCase(index, documentPath)) std::ignore = files.Remove(index);
}

int CountFrames(std::string_view text) {
  MarkupScanner scanner(text);
  int frames = 0;
  while (scanner.FindStartTag(scanner.ScanCursor(), "FRAME")) ++frames;
  return frames;
}

}  // namespace

bool DocumentRewrite::Splice(size_t from, size_t to, std::string_view text) {
  return Splice(from, to, text, viewing_.CurrentFrame().number);
}

bool DocumentRewrite::Splice(size_t from, size_t to, std::string_view text, int frameNumber) {
  // A copy, since it is still needed while the document is being reopened.
  const std::string path = viewing_.DocumentPath();
  std::string changed = viewing_.CurrentDocument()->text;
  changed.replace(from, to - from, text);

  // Relative names in the text are resolved in the current directory, so this must come before the
  // check.
  viewing_.EnterDocumentDirectory();
  if (const std::optional<DocumentFault> fault = FindDocumentFault(host_, changed)) {
    host_.Boxes().Tell("The document was not changed.\n\n" + fault->message, "Warning", Icon::Stop);
    return false;
  }
  const bool wasModified = documentModified_;
  // The author is asked first, so that a refusal leaves no backup behind.
  if (!MayOverwrite() || !BackUpOnce()) return false;
  if (!Write(path, changed)) {
    // Takes back a backup made just now for a write that failed. The flag is cleared only if the
    // file could be removed, so flag and file keep agreeing.
    if (!wasModified) documentModified_ = !host_.Files().Remove(BackupPath(path));
    return false;
  }
  DeleteFrameIndexFile(host_.Files(), path);
  // A change may remove frames. If frame 4, counted from 0, was the last and four remain, frame 3
  // is opened.
  viewing_.OpenDocument(path, "", std::min(frameNumber, CountFrames(changed) - 1), 0);
  return true;
}

bool DocumentRewrite::RewriteTagAttributes(TagLevel level, std::string_view attributes) {
  const reader::Document& document = *viewing_.CurrentDocument();
  const size_t start = level == TagLevel::File ? document.fileTagStart : viewing_.CurrentFrame().start;
  MarkupScanner scanner(document.text, host_);
  // Parsing moves the cursor behind the old tag, and Splice below takes that as the end, so the
  // tag has to be built first. Nothing is put between name and attributes: the attributes must
  // bring their own leading space.
  const std::string tag = Format("<%ls%ls>", scanner.ParseStartTag(start).name, attributes);
  return Splice(start, scanner.ScanCursor(), tag);
}

bool DocumentRewrite::BackUpOnce() {
  if (!documentModified_) documentModified_ = BackupDocument();
  return documentModified_;
}

bool DocumentRewrite::MayOverwrite() {
  const std::string path = viewing_.DocumentPath();
  if (const std::optional<FileInfo> file = host_.Files().Info(path); file && file->readOnly) {
    host_.Boxes().Tell("File is marked READ_ONLY", path);
    return false;
  }
  const Result<std::string> onDisk = host_.Files().Read(path);
  // A file that cannot be read counts as changed and leads to the question as well.
  if (onDisk && *onDisk == viewing_.CurrentDocument()->text) return true;
  return host_.Boxes().Confirm(Format("File <%s> changed on disk since it was loaded.\r\n\r\nOverwrite it?", path),
                               "Warning", Icon::Exclamation);
}

// The backup takes the file rather than the loaded text, so that it keeps what another program wrote meanwhile.
bool DocumentRewrite::BackupDocument() {
  const std::string path = viewing_.DocumentPath();
  // A document with the extension BKP would be its own backup.
  if (EqualNoCase(BackupPath(path), path)) {
    host_.Boxes().Tell("A backup file cannot be changed.\nSave it under another name first.", path, Icon::Stop);
    return false;
  }
  // If the file cannot be read, the loaded text is saved in its place.
  if (!Write(BackupPath(path), host_.Files().Read(path).ValueOr(viewing_.CurrentDocument()->text))) return false;
  DeleteFrameIndexFile(host_.Files(), path);
  return true;
}

bool DocumentRewrite::Write(const std::string& path, std::string_view bytes) {
  const Status written = host_.Files().Replace(path, bytes);
  if (!written) {
    host_.Boxes().Tell(Format("%ls cannot be written:\n%ls\n\nNothing was changed.", path, written.Failure().message),
                       "Warning", Icon::Stop);
  }
  return static_cast<bool>(written);
}

}  // namespace vorn::authoring
