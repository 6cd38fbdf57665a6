/*
 * Splits the input into elements, with one buffer that holds the parameters of the current one.
 * Next reads a header and the first partition; NextPartition then replaces the buffer with the
 * following partition, while JoinPartitions appends to it. The flag morePartitions_ links the
 * calls: while it is set, the input stands before the length word of a further partition. Views
 * returned earlier do not outlast a call that changes the buffer.
 */
#include "picview/cgm/element_reader.h"

namespace vorn::cgm {
namespace {

constexpr int kClassShift = 12;
constexpr int kIdShift = 5;
constexpr int kIdMask = 0x7F;
constexpr unsigned kLengthMask = 0x1F;
constexpr unsigned kLongForm = 31;
constexpr unsigned kMorePartitions = 0x8000;

}  // namespace

std::optional<Element> ElementReader::Next() {
  SkipPartitions();
  const std::optional<uint16_t> header = input_.Word();
  if (!header) return std::nullopt;
  // A header of 0x1022 gives class 1, id 1 and a length of 2.
  Element element{.elementClass = *header >> kClassShift, .id = *header >> kIdShift & kIdMask};
  parameters_.clear();
  size_t length = *header & kLengthMask;
  element.length = static_cast<int16_t>(length);
  if (length == kLongForm) {
    // At the end of the bytes a length reads as zero, which ends the element.
    const uint16_t word = input_.Word().value_or(0);
    element.length = static_cast<int16_t>(word);
    morePartitions_ = (word & kMorePartitions) != 0;
    length = word & ~kMorePartitions;
  }
  element.start = input_.BytesRead();
  ReadPadded(length);
  // Taken only after the read, since a growing buffer may move its bytes.
  element.parameters = parameters_;
  // In the short form the flag is false, because SkipPartitions has run until it was cleared.
  element.partitioned = morePartitions_;
  return element;
}

std::optional<std::string_view> ElementReader::NextPartition() {
  if (!morePartitions_) return std::nullopt;
  parameters_.clear();
  ReadPadded(ReadPartitionLength());
  return parameters_;
}

// A partition that would not fit is skipped, and the others are left to the next element.
std::optional<std::string_view> ElementReader::JoinPartitions(size_t most) {
  while (morePartitions_) {
    const size_t length = ReadPartitionLength();
    if (parameters_.size() + length > most) {
      // The length word is already consumed, so the body must be skipped as well for the input to
      // stand before the next length word.
      input_.Skip(length + length % 2);
      return std::nullopt;
    }
    ReadPadded(length);
  }
  return parameters_;
}

void ElementReader::ReadPadded(size_t length) {
  input_.Take(length, parameters_);
  // Parameters fill whole 16-bit words: 5 bytes are followed by one byte of padding, which is not
  // part of them.
  input_.Skip(length % 2);
}

size_t ElementReader::ReadPartitionLength() {
  // At the end of the bytes this reads as 0, which clears the flag and so ends the loops over
  // partitions.
  const uint16_t word = input_.Word().value_or(0);
  morePartitions_ = (word & kMorePartitions) != 0;
  return word & ~kMorePartitions;
}

void ElementReader::SkipPartitions() {
  while (morePartitions_) {
    const size_t length = ReadPartitionLength();
    input_.Skip(length + length % 2);
  }
}

}  // namespace vorn::cgm
