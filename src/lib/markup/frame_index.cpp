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
    if (host.ShowCodedMessage("F0003", label) == Answer::Cancel) return;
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

std::string FrameIndexPath(std::string_view documentPath) { return ReplaceExtension(documentPath, "FRM"); }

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

  // A document that is itself named *.frm must not be replaced by its index.
  const std::string path = FrameIndexPath(documentPath);
  if (EqualNoCase(path, documentPath) || !host.Files().Replace(path, IndexFileBytes(frames), modified, Links::Refuse)) {
    host.ShowCodedMessage("F0002", path);
  }
  return frames;
}

std::optional<FramesArray> ReadFrameIndex(Host& host, std::string_view text, std::string_view documentPath,
                                          FileTime modified) {
  const std::string path = FrameIndexPath(documentPath);
  const std::optional<FileInfo> info = host.Files().Info(path);
  if (!info || CompareFileTimes(modified, *info) != 0) return std::nullopt;

  const std::string bytes = host.Files().Read(path).ValueOr("");
  ByteReader in(bytes);
  const size_t keyLength = in.Bytes(kSignature.size()) == kSignature ? kLongestLabel : kOlderKeyLength;
  const size_t count = in.U16();
  if (!in.Ok() || count > kMostFrames || in.Remaining() < count * (keyLength + kRecordSizeWithoutKey)) {
    host.ShowCodedMessage("F0005", path);
    return std::nullopt;
  }
  // Nothing ties an empty index to the text.
  if (count == 0) return std::nullopt;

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
