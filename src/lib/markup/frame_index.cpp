#include "lib/markup/frame_index.h"

#include <tuple>

#include "lib/markup/markup_scanner.h"
#include "lib/paths.h"
#include "lib/text.h"

namespace vorn {
namespace {

constexpr std::string_view kSignature = "FRM3";
// Files with any other signature are of the older form, with shorter labels.
constexpr size_t kOlderKeyLength = 16;
constexpr size_t kRecordSizeWithoutKey = 9;
constexpr size_t kHeaderSize = 6;

// 0 when the index belongs to the document as it is now.
int CompareFileTimes(FileTime document, const FileInfo& index) {
  if (index.modified == document) return 0;
  const bool newer = index.modified > document;
  // A read-only index that is newer than its document was copied with it onto read-only media.
  if (index.readOnly) return newer ? 0 : -1;
  return newer ? -1 : 1;
}

// Cancel spares the user the remaining reports.
void ReportDuplicateLabels(Host& host, const FramesArray& frames) {
  const std::span<const FrameIndexRecord> records = frames.Records();
  for (size_t i = 1; i < records.size(); ++i) {
    const std::string& label = records[i].label;
    if (label.empty() || label != records[i - 1].label) continue;
    if (host.AskCodedMessage("F0003", label) == Answer::Cancel) return;
  }
}

std::string IndexFileBytes(const FramesArray& frames) {
  ByteWriter out;
  out.Bytes(kSignature);
  out.I16(frames.Count());
  for (const FrameIndexRecord& record : frames.Records()) record.Write(out);
  return out.Take();
}

}  // namespace

bool IsWordProcessorFile(std::string_view text) { return text.starts_with("\x31\xBE") || text.starts_with("\x32\xBE"); }

std::string FrameIndexPath(const FileSystem& files, std::string_view documentPath) {
  return CompanionPath(files, documentPath, "FRM");
}

std::optional<FramesArray> BuildFrameIndex(Host& host, std::string_view text, std::string_view documentPath,
                                           FileTime modified) {
  std::vector<FrameIndexRecord> records;
  MarkupScanner scanner(text, host);
  while (const TagRecord* tag = scanner.FindStartTag(scanner.ScanCursor(), "FRAME")) {
    const int number = static_cast<int>(records.size());
    if (number == kMostFrames) {
      host.ShowCodedMessage("F0001", documentPath, kMostFrames);
      return std::nullopt;
    }
    const std::string_view label = tag->GetAttributeValue("LABEL").value_or("");
    records.push_back({UpperCase(label.substr(0, kLongestLabel)), scanner.TagStart(), number});
  }
  FramesArray frames = FramesArray::Sort(std::move(records));
  ReportDuplicateLabels(host, frames);

  // A document that is itself named *.FRM must not be replaced by its index.
  const FileSystem& files = host.Files();
  const std::string path = FrameIndexPath(files, documentPath);
  if (path == FullFilePath(files, documentPath) ||
      !files.Replace(path, IndexFileBytes(frames), modified, Links::Refuse, Naming::Exact)) {
    host.ShowCodedMessage("F0002", path);
  }
  return frames;
}

std::optional<FramesArray> ReadFrameIndex(Host& host, std::string_view text, std::string_view documentPath,
                                          FileTime modified) {
  const std::string path = FrameIndexPath(host.Files(), documentPath);
  const std::optional<FileInfo> info = host.Files().Info(path, Naming::Exact);
  if (!info || CompareFileTimes(modified, *info) != 0) return std::nullopt;

  const Result<InputFile> file = host.Files().Open(path, Links::Refuse, Naming::Exact);
  const std::string header = file ? file->Read(0, kHeaderSize).ValueOr("") : "";
  ByteReader in(header);
  const size_t keyLength = in.Bytes(kSignature.size()) == kSignature ? kLongestLabel : kOlderKeyLength;
  const size_t count = in.U16();
  const uint64_t size = kHeaderSize + count * (keyLength + kRecordSizeWithoutKey);
  // Only as much as the count says is read, whatever the file's size.
  const std::string bytes = in.Ok() && count <= kMostFrames ? file->Read(0, size).ValueOr("") : "";
  if (bytes.size() != size) {
    host.ShowCodedMessage("F0005", path);
    return std::nullopt;
  }
  // Nothing ties an empty index to the text, and a longer file is not the one that the index was written as.
  if (count == 0 || file->Size() > size) return std::nullopt;
  in = ByteReader(bytes);
  in.Skip(kHeaderSize);

  std::vector<FrameIndexRecord> records(count);
  for (FrameIndexRecord& record : records) record = FrameIndexRecord::Read(in, keyLength);
  return FramesArray::Adopt(std::move(records), keyLength, text);
}

std::optional<FramesArray> LoadFrameIndex(Host& host, std::string_view text, std::string_view documentPath,
                                          FileTime modified) {
  std::optional<FramesArray> stored = ReadFrameIndex(host, text, documentPath, modified);
  if (stored) return stored;
  return BuildFrameIndex(host, text, documentPath, modified);
}

void SetTimeStamp(Host& host, std::string_view source, std::string_view target) {
  const std::optional<FileInfo> info = host.Files().Info(source);
  if (!info) {
    host.Boxes().Tell(Format("fdate=%u  ftime=%u", 0, 0), "SetTimeStamp getftime error");
    return;
  }
  // Only a file's owner may set its time; the content is right either way.
  std::ignore = host.Files().SetTime(target, info->modified);
}

}  // namespace vorn
