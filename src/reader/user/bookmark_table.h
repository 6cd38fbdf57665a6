// A reader's bookmarks while the bookmark dialogs are open. Records of other readers stay in the file unseen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/user/bookmark_record.h"

namespace vorn::reader {

// Descriptions match in any case. Every failure has been reported when a function returns false.
class BookmarkTable {
 public:
  // A document must be open.
  BookmarkTable(Host& host, const Identity& identity, const Viewing& viewing);

  // Forgets the marks of removal.
  bool ReadBookmarkFile();
  // Leaves out the records that are marked as removed; without any it does nothing.
  bool WriteBookmarkFile();

  // The records that are not marked as removed, whoever owns them.
  size_t Remaining() const { return records_.size(); }
  // The reader's own, sorted.
  std::vector<std::string> Descriptions() const;
  const BookmarkRecord* Find(std::string_view description) const;
  // Empty when the current frame has no bookmark.
  std::string FindFrameBookmarkDescription() const;

  // By another bookmark than the current frame's.
  bool BookmarkDescriptionTaken(std::string_view description) const;
  // Adds the current frame's bookmark, or renames it and refreshes its place, and writes the file.
  bool SetBookmark(std::string_view description);
  void MarkBookmarkRemoved(std::string_view description);

 private:
  using Records = std::vector<BookmarkRecord>;

  bool IsOwn(const BookmarkRecord& record) const;
  // These give the records' count when there is none.
  size_t IndexOf(const Records& records, std::string_view description) const;
  size_t FindFrameBookmark(const Records& records) const;
  void Erase(Records& records, std::string_view description) const;
  bool ChangeFile(const std::function<void(Records&)>& change);

  Host& host_;
  const Identity& identity_;
  const Viewing& viewing_;
  std::string path_;
  Records records_;
  std::string shownDamage_;  // See ChangeUserFile.
  std::vector<std::string> removed_;
};

}  // namespace vorn::reader
