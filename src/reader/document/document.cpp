/*
 * Turns a path into a shared, read-only document, or into a message and a null document.
 * ReadDocument settles the full path and the file's info; ReadContent then fills in the rest and
 * stops with a code at the first step that fails. The half-filled document is dropped in that
 * case. Single frames are parsed later, on demand, from the offsets in the frame index.
 */
#include "reader/document/document.h"

#include "lib/markup/frame_index.h"
#include "lib/markup/markup_scanner.h"
#include "lib/paths.h"
#include "lib/text.h"

namespace vorn::reader {
namespace {

// Names the outermost thing that is missing: the drive, else the folder, else the file itself. A
// path without a drive has "/" tested in its place.
void ReportUnreachable(Host& host, const std::string& path) {
  const std::string drive(PartsOf(path).drive);
  if (!host.Files().IsDirectory(drive + "/")) {
    host.ShowCodedMessage("I0001", drive);
  } else if (!host.Files().IsDirectory(FolderOf(path))) {
    host.ShowCodedMessage("I0002", FolderOf(path));
  } else {
    host.ShowCodedMessage("F0004", path);
  }
}

// Fills in all that follows from the path; gives the code of the failure, or nothing. The text comes through the one
// descriptor whose file the identity names.
std::string_view ReadContent(Host& host, Document& document, const std::optional<FileIdentity>& written) {
  // Tested before the file is touched: 67 characters pass, 68 fail.
  if (document.path.size() > kLongestDocumentPath) return "I0011";
  // With `written`, the path is not identified afresh, so Read is given the file that the caller
  // wrote and not whatever stands there by now.
  Result<FileIdentity> identity = written ? Result<FileIdentity>(*written) : host.Files().Identify(document.path);
  if (!identity) return "I0005";
  document.identity = *std::move(identity);
  Result<std::string> text = host.Files().Read(document.path, document.identity);
  if (!text) return "I0005";
  document.text = *std::move(text);
  if (IsWordProcessorFile(document.text)) return "I0010";

  std::optional<FramesArray> frames = LoadFrameIndex(host, document.text, document.path, document.file.modified);
  // This keeps the promise that a document has at least one frame.
  if (!frames || frames->Count() == 0) return "I0006";
  document.frames = std::move(*frames);

  MarkupScanner scanner(document.text, host);
  const TagRecord* fileTag = scanner.FindStartTag(0, "FILE");
  if (!fileTag) return "I0008";
  document.fileTag = *fileTag;
  document.fileTagStart = scanner.TagStart();
  return {};
}

}  // namespace

std::string Frame::Title() const { return std::string(GetFrameTitle(tag).value_or(kNotAvailable)); }

std::string Frame::GetFrameLabel() const {
  return CopyStringN(tag.GetAttributeValue("LABEL").value_or(kNotAvailable), kLongestLabel);
}

Frame Document::ParseFrame(Host& host, int number) const {
  const size_t start = frames.FindFrameByNumber(number)->offset;
  return {number, start, frames.FrameEnd(number, text), MarkupScanner(text, host).ParseStartTag(start)};
}

std::string FullDocumentPath(const FileSystem& files, std::string_view path) { return FullFilePath(files, path); }

DocumentRead ReadDocument(Host& host, std::string_view path, const std::optional<FileIdentity>& written) {
  auto document = std::make_shared<Document>();
  document->path = FullDocumentPath(host.Files(), path);
  const std::optional<FileInfo> file = host.Files().Info(document->path);
  if (!file) {
    ReportUnreachable(host, document->path);
    return {.unreachable = true};
  }
  // Must be set before ReadContent, which hands the modification time to the frame index.
  document->file = *file;
  const std::string_view failure = ReadContent(host, *document, written);
  if (failure.empty()) return {document};
  host.ShowCodedMessage(failure, document->path);
  // `unreachable` stays false here: the file was found, but its content could not be used.
  return {};
}

}  // namespace vorn::reader
