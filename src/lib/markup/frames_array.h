// The frame index in memory: finds a document's frames by label and by number without scanning its text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/bytes.h"

namespace vorn {

constexpr size_t kLongestLabel = 64;
constexpr int kMostFrames = 32000;

struct FrameIndexRecord {
  std::string label;  // Upper case; empty when the frame has none.
  size_t offset = 0;  // Of the FRAME start tag.
  int number = 0;     // From 0, in text order.

  // The label field has room for `keyLength` characters.
  static FrameIndexRecord Read(ByteReader& in, size_t keyLength);
  void Write(ByteWriter& out) const;
};

class FramesArray {
 public:
  FramesArray() = default;
  // Sorts records that are numbered in text order.
  static FramesArray Sort(std::vector<FrameIndexRecord> records);
  // Takes stored records; none unless they are in label order and each names another FRAME tag of the text.
  static std::optional<FramesArray> Adopt(std::vector<FrameIndexRecord> records, size_t keyLength,
                                          std::string_view text);

  int Count() const { return static_cast<int>(records_.size()); }
  // In label order.
  std::span<const FrameIndexRecord> Records() const { return records_; }

  const FrameIndexRecord* FindFrameByNumber(int number) const;
  // The label matches in any case; of equal ones the first in label order is found.
  const FrameIndexRecord* FindFrameByLabel(std::string_view label) const;
  bool LabelExists(std::string_view label) const { return FindFrameByLabel(label) != nullptr; }
  int CompareFrameLabels(std::string_view a, std::string_view b) const;

  // Where the next frame starts; for the last frame, the document's closing tag.
  size_t FrameEnd(int number, std::string_view text) const;

 private:
  bool IndexByNumber();

  std::vector<FrameIndexRecord> records_;
  std::vector<int> positionByNumber_;
  size_t keyLength_ = kLongestLabel;  // How many characters of a label count.
};

}  // namespace vorn
