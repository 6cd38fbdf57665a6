// A note as it is stored, and the file of them: a 32-bit count, the records, and then their texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reader/user/stored_place.h"
#include "reader/user/user_files.h"

namespace vorn::reader {

// The stored length has 16 bits and counts the NUL.
constexpr size_t kLongestNote = UINT16_MAX - 1;

struct NoteRecord {
  int frameNumber = 0;  // From 0; the file counts from 1.
  std::string fileName;
  std::string documentPath;
  std::string label;  // "Not Available" for a frame without one.
  std::string frameTitle;
  std::string author;
  std::string text;

  // A note on the current frame, cut to what the file holds.
  static NoteRecord OnCurrentFrame(const Viewing& viewing, std::string_view author, std::string_view text);

  StoredPlace Place() const { return {documentPath, LabelOrEmpty(label), frameNumber}; }
  // The file name, the number and the label all agree.
  bool OnSameFrame(const NoteRecord& other) const;

  static StoredRecords<NoteRecord> ReadFile(std::string_view content);
  static std::string WriteFile(const std::vector<NoteRecord>& notes);

  bool operator==(const NoteRecord&) const = default;
};

}  // namespace vorn::reader
