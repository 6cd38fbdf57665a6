#include "lib/markup/frames_array.h"

#include "lib/markup/markup_scanner.h"
#include "lib/sorting.h"
#include "lib/text.h"

namespace vorn {
namespace {

bool IsFrameTagAt(std::string_view text, size_t offset) {
  constexpr std::string_view kOpening = "<FRAME";
  return offset < text.size() && text.size() - offset > kOpening.size() &&
         StartsWithNoCase(text.substr(offset), kOpening) && !IsNameChar(text[offset + kOpening.size()]);
}

}  // namespace

FrameIndexRecord FrameIndexRecord::Read(ByteReader& in, size_t keyLength) {
  FrameIndexRecord record{in.Text(keyLength + 1), in.U32(), in.I16()};
  in.Skip(2);
  return record;
}

void FrameIndexRecord::Write(ByteWriter& out) const {
  out.Text(label, kLongestLabel + 1);
  out.U32(static_cast<uint32_t>(offset));
  out.I16(number);
  out.Zeros(2);
}

FramesArray FramesArray::Sort(std::vector<FrameIndexRecord> records) {
  FramesArray frames;
  QuickSort(records, [&](const auto& a, const auto& b) { return frames.CompareFrameLabels(a.label, b.label); });
  frames.records_ = std::move(records);
  frames.IndexByNumber();
  return frames;
}

std::optional<FramesArray> FramesArray::Adopt(std::vector<FrameIndexRecord> records, size_t keyLength,
                                              std::string_view text) {
  FramesArray frames;
  frames.records_ = std::move(records);
  frames.keyLength_ = keyLength;
  const auto before = [&](const auto& a, const auto& b) { return frames.CompareFrameLabels(a.label, b.label) < 0; };
  if (!std::ranges::is_sorted(frames.records_, before) || !frames.IndexByNumber()) return std::nullopt;

  size_t earliest = 0;
  for (const int position : frames.positionByNumber_) {
    const size_t offset = frames.records_[position].offset;
    if (offset < earliest || !IsFrameTagAt(text, offset)) return std::nullopt;
    earliest = offset + 1;
  }
  return frames;
}

// False unless every number from 0 to the count occurs once.
bool FramesArray::IndexByNumber() {
  positionByNumber_.assign(records_.size(), -1);
  for (int position = 0; position < Count(); ++position) {
    const int number = records_[position].number;
    if (number < 0 || number >= Count() || positionByNumber_[number] != -1) return false;
    positionByNumber_[number] = position;
  }
  return true;
}

const FrameIndexRecord* FramesArray::FindFrameByNumber(int number) const {
  return number >= 0 && number < Count() ? &records_[positionByNumber_[number]] : nullptr;
}

const FrameIndexRecord* FramesArray::FindFrameByLabel(std::string_view label) const {
  return BinarySearch(UpperCase(label), records_, [this](const std::string& key, const FrameIndexRecord& record) {
    return CompareFrameLabels(key, record.label);
  });
}

int FramesArray::CompareFrameLabels(std::string_view a, std::string_view b) const {
  return CompareStringN(a, b, keyLength_);
}

// Text behind the closing tag, such as a comment, stays out of the frame; without a closing tag, as in a document that
// is still being written, the frame has the rest of the text, so that cutting or revising it takes all of it. What lies
// behind a NUL is never scanned, so it belongs to no frame and no change of a frame can take it away.
size_t FramesArray::FrameEnd(int number, std::string_view text) const {
  if (const FrameIndexRecord* next = FindFrameByNumber(number + 1)) return next->offset;
  const FrameIndexRecord* own = FindFrameByNumber(number);
  // Only the frame's own text is searched, so that showing the last frame costs the same in a document of any size.
  text = text.substr(0, text.find('\0', own ? own->offset : 0));
  constexpr std::string_view kClosing = "</FILE";
  for (size_t at = text.rfind(kClosing.front()); at != std::string_view::npos && (!own || at > own->offset);
       at = at > 0 ? text.rfind(kClosing.front(), at - 1) : std::string_view::npos) {
    const std::string_view tag = text.substr(at);
    if (StartsWithNoCase(tag, kClosing) && (tag.size() == kClosing.size() || !IsNameChar(tag[kClosing.size()]))) {
      return at;
    }
  }
  return text.size();
}

}  // namespace vorn
