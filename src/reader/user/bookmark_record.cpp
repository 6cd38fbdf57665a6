/*
 * Converts bookmarks between memory and their file. A record that was read keeps its raw bytes,
 * and these take precedence over its fields when it is written again.
 */
#include "reader/user/bookmark_record.h"

#include "lib/paths.h"
#include "platform/dos/bytes.h"

namespace vorn::reader {
namespace {

// The fields in Write() must add up to this: 8 bytes for four numbers, 64 for the description, 80
// for the title, and 142 for user, path and label together.
constexpr size_t kRecordSize = 294;
constexpr size_t kDescriptionField = kLongestBookmarkDescription + 1;
constexpr size_t kTitleField = 80;

BookmarkRecord Read(std::string_view bytes) {
  ByteReader in(bytes);
  BookmarkRecord record{.stored = std::string(bytes)};
  record.userLevel = in.I16();
  record.userId = in.Text(kUserField);
  record.description = in.Text(kDescriptionField);
  record.frameTitle = in.Text(kTitleField);
  record.place.documentPath = in.Text(kPathField);
  record.place.frameNumber = in.I16();
  record.place.label = in.Text(kLabelField);
  record.scrollPosition = in.I16();
  return record;
}

void Write(const BookmarkRecord& record, ByteWriter& out) {
  // Changing a field of a record that was read therefore has no effect on the file unless `stored`
  // is emptied too.
  if (!record.stored.empty()) return out.Bytes(record.stored);
  out.I16(record.userLevel);
  out.Text(record.userId, kUserField);
  out.Text(record.description, kDescriptionField);
  out.Text(record.frameTitle, kTitleField);
  out.Text(record.place.documentPath, kPathField);
  out.I16(record.place.frameNumber);
  out.Text(record.place.label, kLabelField);
  // The field has 16 bits, so a position of 40000 is stored as 32767.
  out.I16(std::min(record.scrollPosition, INT16_MAX));
  out.I16(0);  // The mark of a removed record, which is never stored.
}

}  // namespace

StoredRecords<BookmarkRecord> BookmarkRecord::ReadFile(std::string_view content) {
  ByteReader in(content);
  const size_t count = in.U32();
  StoredRecords<BookmarkRecord> file{.damaged = !in.Ok() || in.Remaining() != count * kRecordSize};
  // The count alone is not relied on: if it says 3 but 700 bytes follow, two records are returned
  // and the file is flagged as damaged.
  while (file.records.size() < count && in.Remaining() >= kRecordSize) {
    file.records.push_back(Read(in.Bytes(kRecordSize)));
  }
  return file;
}

std::string BookmarkRecord::WriteFile(const std::vector<BookmarkRecord>& records) {
  ByteWriter out;
  out.U32(static_cast<uint32_t>(records.size()));
  for (const BookmarkRecord& record : records) Write(record, out);
  return out.Take();
}

}  // namespace vorn::reader
