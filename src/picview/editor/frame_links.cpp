#include "picview/editor/frame_links.h"

#include "lib/markup/frame_index.h"
#include "lib/paths.h"
#include "platform/gui/pointer.h"

namespace vorn::picview {
namespace {

constexpr size_t kIndexCountOffset = 4;

}  // namespace

std::optional<FramesArray> PrepareFrameIndex(Host& host, std::string_view documentPath) {
  const Hourglass hourglass;
  const auto fail = [&](std::string_view code, std::string_view subject) {
    host.ShowCodedMessage(code, subject);
    return std::nullopt;
  };
  FileSystem& files = host.Files();
  const std::string path = NormalizePath(documentPath);
  const PathParts parts = PartsOf(path);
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

  std::optional<FramesArray> frames = LoadFrameIndex(host, *text, files.FullPath(name), info->modified);
  if (!frames || frames->Count() == 0) return fail("I0006", path);
  return frames;
}

std::optional<std::vector<FrameIndexRecord>> ReadFrameIndexFile(Host& host, std::string_view documentPath) {
  const std::string path = FrameIndexPath(documentPath);
  const Result<std::string> bytes = host.Files().Read(path);
  if (!bytes) {
    host.Boxes().Tell(Format("Unable to find frame index data file, %ls", path), "");
    return std::nullopt;
  }
  ByteReader in(*bytes);
  in.Seek(kIndexCountOffset);
  std::vector<FrameIndexRecord> records;
  for (int left = in.I16(); left > 0 && in.Ok(); --left) records.push_back(FrameIndexRecord::Read(in, kLongestLabel));
  return in.Ok() ? std::optional(std::move(records)) : std::nullopt;
}

}  // namespace vorn::picview
