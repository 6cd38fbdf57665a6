/*
 * Keeps the styles in one vector and finds them by binary search, so the order of CompareStyleKeys
 * has to hold before a lookup. Parse keeps the order of the file; SortStyleSheet establishes the
 * right one, and adding a record or writing the file calls it. Replacing and deleting leave the
 * order intact. Lookups return pointers into the vector, which must not be kept across an
 * addition, a deletion or a sort.
 */
#include "lib/markup/style_sheet.h"

#include "lib/sorting.h"

namespace vorn {
namespace {

struct StyleKey {
  std::string_view name;
  std::string_view context;
};

int CompareKey(const StyleKey& key, const StyleRecord& record) {
  const int byName = key.name.compare(record.name);
  return byName != 0 ? byName : key.context.compare(record.context);
}

}  // namespace

// Goes through CompareKey, so that sorting and lookup agree on one order.
int CompareStyleKeys(const StyleRecord& a, const StyleRecord& b) { return CompareKey({a.name, a.context}, b); }

std::optional<StyleSheet> StyleSheet::Parse(std::string_view file) {
  const bool legacy = file.starts_with(kLegacyMark);
  if (!legacy && !file.starts_with(kSignature)) return std::nullopt;

  // The legacy mark is itself the first byte of the count, so unlike the signature it is not cut
  // off.
  ByteReader in(legacy ? file : file.substr(kSignature.size()));
  const size_t count = in.U16();
  // The count only settles the record size: 1200 bytes are 6 short records when it says 6, but 5
  // records of 240 bytes when it says 5. How many are read depends on the bytes left.
  const size_t currentSize =
      in.Remaining() == count * StyleRecord::kShortSize ? StyleRecord::kShortSize : StyleRecord::kSize;
  const size_t size = legacy ? StyleRecord::kLegacySize : currentSize;

  StyleSheet sheet;
  while (in.Remaining() >= size && sheet.records_.size() < kMostRecords) {
    sheet.records_.push_back(legacy ? StyleRecord::ReadLegacy(in.Bytes(size)) : StyleRecord::Read(in.Bytes(size)));
  }
  return sheet;
}

std::string StyleSheet::FileHeader(size_t count) {
  ByteWriter out;
  out.Bytes(kSignature);
  out.I16(static_cast<int>(count));
  return out.Take();
}

std::string StyleSheet::FileBytes() const {
  const auto isNamed = [](const StyleRecord& record) { return !record.name.empty(); };
  ByteWriter out;
  // The count has to use the same test as the loop below, since Parse derives the record size from
  // it.
  out.Bytes(FileHeader(std::ranges::count_if(records_, isNamed)));
  for (const StyleRecord& record : records_) {
    if (isNamed(record)) record.Write(out);
  }
  return out.Take();
}

bool StyleSheet::LoadStyleSheet(Host& host, std::string_view path) {
  const Result<std::string> file = host.Files().Read(path);
  if (!file) return false;
  if (std::optional<StyleSheet> sheet = Parse(*file)) {
    *this = std::move(*sheet);
    return true;
  }
  ClearStyleSheet();
  host.Boxes().Tell("The file you opened doesn't appear to\nbe a stylesheet data file.", "");
  return false;
}

Status StyleSheet::WriteStyleSheet(const FileSystem& files, std::string_view path) {
  // Sorting first brings the StyleShared marks into the file as well.
  SortStyleSheet();
  return files.Replace(path, FileBytes());
}

const StyleRecord* StyleSheet::FindStyle(std::string_view name, std::string_view context) const {
  return BinarySearch(StyleKey{name, context}, records_, CompareKey);
}

// A style record applies under its context, or under any element when it has none.
const StyleRecord* StyleSheet::SelectStyle(std::string_view element, const StyleRecord& context) const {
  // The key is the name of the enclosing style, not that style's own context.
  if (const StyleRecord* inContext = FindStyle(element, context.name)) return inContext;
  return FindStyle(element, "");
}

void StyleSheet::SortStyleSheet() {
  QuickSort(records_, CompareStyleKeys);
  // Equal names are neighbours after the sort, so comparing pairs marks groups of three or more
  // too.
  for (size_t i = 1; i < records_.size(); ++i) {
    if (records_[i].name != records_[i - 1].name) continue;
    records_[i - 1].flags |= StyleShared;
    records_[i].flags |= StyleShared;
  }
}

Status StyleSheet::AddStyleRecord(StyleRecord record) {
  if (FindStyle(record.name, record.context)) return Error{"Record already defined"};
  if (records_.size() == kMostRecords) return Error{"No More Space in Style Sheet"};
  records_.push_back(std::move(record));
  SortStyleSheet();
  return {};
}

Status StyleSheet::ReplaceStyleRecord(StyleRecord record) {
  // The record found has the same key as the new one, so the order holds without a sort.
  StyleRecord* stored = BinarySearch(record, records_, CompareStyleKeys);
  if (!stored) return Error{"Record Undefined"};
  *stored = std::move(record);
  return {};
}

Status StyleSheet::DeleteStyleRecord(const StyleRecord& record) {
  const StyleRecord* stored = FindStyle(record.name, record.context);
  if (!stored) return Error{"Record Undefined"};
  records_.erase(records_.begin() + (stored - records_.data()));
  return {};
}

}  // namespace vorn
