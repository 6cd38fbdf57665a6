/*
 * Keeps the bookmarks of a file in memory, where records of other users may stand beside the
 * current user's own. Lookups work on the copy that ReadBookmarkFile() loads, and see own records
 * only. A new bookmark goes to the file at once through ChangeFile(), while a removal takes effect
 * in memory and waits in `removed_` for WriteBookmarkFile().
 */
#include "reader/user/bookmark_table.h"

#include "platform/dos/ascii.h"
#include "platform/dos/dos_path.h"

namespace vorn::reader {

BookmarkTable::BookmarkTable(Host& host, const Identity& identity, const Viewing& viewing)
    : host_(host), identity_(identity), viewing_(viewing), path_(BuildUserFileNames(host, identity).bookmarks) {}

bool BookmarkTable::ReadBookmarkFile() {
  if (!host_.Files().MakeDirectory(FolderOf(path_))) {
    host_.ShowCodedMessage("B0001", host_.ApplDir());
    return false;
  }
  std::optional<Records> stored = ReadUserFile<BookmarkRecord>(host_, path_, shownDamage_);
  if (!stored) return false;
  // Replaced only after a successful read; a failure keeps the earlier records and the pending
  // removals.
  records_ = std::move(*stored);
  removed_.clear();
  return true;
}

bool BookmarkTable::WriteBookmarkFile() {
  if (removed_.empty()) return true;
  return ChangeFile([this](Records& records) {
    // Works on the records handed in, since `records_` has already lost these bookmarks.
    for (const std::string& description : removed_) Erase(records, description);
  });
}

bool BookmarkTable::ChangeFile(const std::function<void(Records&)>& change) {
  std::optional<Records> written = ChangeUserFile(host_, path_, UserFileRules(identity_),
                                                  viewing_.CurrentDocument()->file.modified, shownDamage_, change);
  // After a failure the removals are still pending, so the write can be tried again.
  if (!written) return false;
  records_ = std::move(*written);
  removed_.clear();
  return true;
}

bool BookmarkTable::IsOwn(const BookmarkRecord& record) const { return EqualNoCase(record.userId, identity_.userId); }

// Gives records.size() when there is no match, as FindFrameBookmark() does; callers compare before
// they index.
size_t BookmarkTable::IndexOf(const Records& records, std::string_view description) const {
  const auto matches = [&](const auto& record) {
    return IsOwn(record) && EqualNoCase(record.description, description);
  };
  return std::ranges::find_if(records, matches) - records.begin();
}

size_t BookmarkTable::FindFrameBookmark(const Records& records) const {
  const StoredPlace frame = StoredPlace::OfCurrentFrame(viewing_);
  const auto matches = [&](const auto& record) { return IsOwn(record) && record.place.Names(frame); };
  return std::ranges::find_if(records, matches) - records.begin();
}

std::vector<std::string> BookmarkTable::Descriptions() const {
  std::vector<std::string> descriptions;
  for (const BookmarkRecord& record : records_) {
    if (IsOwn(record)) descriptions.push_back(record.description);
  }
  // Sorted by the lower-case form, so "beta" comes between "Alpha" and "Chapter" instead of after
  // both.
  std::ranges::sort(descriptions, {}, [](const std::string& text) { return LowerCase(text); });
  return descriptions;
}

// The pointer leads into `records_` and is good only until the next read, write or removal.
const BookmarkRecord* BookmarkTable::Find(std::string_view description) const {
  const size_t index = IndexOf(records_, description);
  return index < records_.size() ? &records_[index] : nullptr;
}

std::string BookmarkTable::FindFrameBookmarkDescription() const {
  const size_t index = FindFrameBookmark(records_);
  return index < records_.size() ? records_[index].description : "";
}

bool BookmarkTable::BookmarkDescriptionTaken(std::string_view description) const {
  // The frame's own description is not taken, because SetBookmark() replaces that record: on a
  // frame bookmarked as "Intro", "INTRO" may be used, but not the name of a bookmark on another
  // frame.
  return Find(description) && !EqualNoCase(description, FindFrameBookmarkDescription());
}

bool BookmarkTable::SetBookmark(std::string_view description) {
  return ChangeFile([&](Records& records) {
    const size_t index = FindFrameBookmark(records);
    // The index was the old size, so it now names the record just added.
    if (index == records.size()) records.emplace_back();
    // Assigning a whole new record also empties `stored`; otherwise the old bytes would be written
    // instead of these values.
    records[index] = {.userLevel = identity_.userLevel,
                      .userId = identity_.userId,
                      .description = std::string(description),
                      .frameTitle = viewing_.CurrentFrame().Title(),
                      .place = StoredPlace::OfCurrentFrame(viewing_),
                      .scrollPosition = viewing_.ScrollPosition()};
  });
}

void BookmarkTable::MarkBookmarkRemoved(std::string_view description) {
  removed_.emplace_back(description);
  Erase(records_, description);
}

void BookmarkTable::Erase(Records& records, std::string_view description) const {
  const size_t index = IndexOf(records, description);
  // A description without a match is passed over, as the records given may no longer hold it.
  if (index < records.size()) records.erase(records.begin() + static_cast<ptrdiff_t>(index));
}

}  // namespace vorn::reader
