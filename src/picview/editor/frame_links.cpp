/*
 * Gets at a document's frames in two ways. The first makes the document's folder current, checks
 * and reads the document there, and has the index loaded, with a coded message for each failure.
 * The second reads the records straight from the index file and needs no more than a readable
 * count and that many whole records.
 */
#include "picview/editor/frame_links.h"

#include "lib/markup/frame_index.h"
#include "lib/paths.h"
#include "lib/text.h"
#include "platform/gui/pointer.h"

namespace vorn::picview {
namespace {

constexpr size_t kIndexCountOffset = 4;
constexpr size_t kIndexHeaderSize = 6;
constexpr size_t kIndexRecordSize = 73;

}  // namespace

std::optional<FramesArray> PrepareFrameIndex(Host& host, std::string_view documentPath) {
  const Hourglass hourglass;
  const auto fail = [&](std::string_view code, std::string_view subject) {
    host.ShowCodedMessage(code, subject);
    return std::nullopt;
  };
  FileSystem& files = host.Files();
  const std::string path = ReplaceAll(documentPath, "\\", "/");
  const PathParts parts = PartsOf(path);
  // Drive and directory must be current before the steps below, which look the document up by its
  // bare name.
  if (!parts.drive.empty() && !files.ChangeDrive(parts.drive.front())) return fail("I0001", parts.drive);
  if (!parts.directory.empty() && !files.ChangeDirectory(parts.directory)) {
    return fail("I0002", FolderOf(path).substr(0, FolderOf(path).size() - 1));
  }

  const std::string_view name = FileNameOf(path);
  const std::optional<FileInfo> info = files.Info(name);
  if (!info) return fail("F0004", path);
  const Result<std::string> text = files.Read(name);
  if (!text) return fail(text.Failure().code == std::errc::permission_denied ? "F0004" : "I0005", path);
  if (IsWordProcessorFile(*text)) return fail("I0010", path);

  std::optional<FramesArray> frames = LoadFrameIndex(host, *text, FullFilePath(files, name), info->modified);
  // An index without frames counts as a failure too, so a caller that gets a result has at least
  // one frame to offer.
  if (!frames || frames->Count() == 0) return fail("I0006", path);
  return frames;
}

std::optional<std::vector<FrameIndexRecord>> ReadFrameIndexFile(Host& host, std::string_view documentPath) {
  const std::string path = FrameIndexPath(host.Files(), documentPath);
  const Result<InputFile> file = host.Files().Open(path, Links::Refuse, Naming::Exact);
  if (!file) {
    host.Boxes().Tell(Format("Unable to find frame index data file, %ls", path), "");
    return std::nullopt;
  }
  // The count says how much of the file to read, whatever its size.
  const std::string header = file->Read(0, kIndexHeaderSize).ValueOr("");
  ByteReader count(header);
  count.Seek(kIndexCountOffset);
  const int records = count.I16();
  // A negative count is taken as 0 before the cast, which would otherwise make a huge size of it.
  // A count of 3 asks for 219 bytes from offset 6.
  const std::string bytes =
      file->Read(kIndexHeaderSize, static_cast<size_t>(std::max(records, 0)) * kIndexRecordSize).ValueOr("");
  ByteReader in(bytes);
  std::vector<FrameIndexRecord> found;
  for (int left = records; left > 0 && in.Ok(); --left) found.push_back(FrameIndexRecord::Read(in, kLongestLabel));
  return count.Ok() && in.Ok() ? std::optional(std::move(found)) : std::nullopt;
}

}  // namespace vorn::picview
