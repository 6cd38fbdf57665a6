// A bookmark as it is stored, and the file of them: a 32-bit count and the records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reader/user/stored_place.h"
#include "reader/user/user_files.h"

namespace vorn::reader {

constexpr size_t kLongestBookmarkDescription = 63;

struct BookmarkRecord {
  int userLevel = 0;
  std::string userId;  // The owner.
  std::string description;
  std::string frameTitle;
  StoredPlace place;
  int scrollPosition = 0;
  // The bytes that the record was read from. They are written back as they are, whoever filled them with what.
  std::string stored;

  static StoredRecords<BookmarkRecord> ReadFile(std::string_view content);
  static std::string WriteFile(const std::vector<BookmarkRecord>& records);
};

}  // namespace vorn::reader
