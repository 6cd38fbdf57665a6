// Cuts a binary metafile into its elements (ISO 8632-3, clause 4), one element at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "picview/cgm/metafile_input.h"

namespace vorn::cgm {

struct Element {
  int elementClass = 0;
  int id = 0;
  // Of a partitioned element only its first partition: the others follow through NextPartition or JoinPartitions.
  std::string_view parameters;
  bool partitioned = false;
  int16_t length = 0;  // As the header gave it, the partition flag taken for a sign.
  uint64_t start = 0;  // The bytes read up to the parameters.
};

// Holds no more than the current element, or the current partition of one, and an element that the bytes break off
// has as many parameters as there are.
class ElementReader {
 public:
  explicit ElementReader(MetafileInput& input) : input_(input) {}

  // None at the end. The parameters last until the next call; what the previous element left unread is skipped.
  std::optional<Element> Next();
  // The next partition of the current element; none after its last.
  std::optional<std::string_view> NextPartition();
  // The current element's first partition with all that follow it, when that is no more than `most` bytes; else none.
  std::optional<std::string_view> JoinPartitions(size_t most);
  uint64_t BytesRead() const { return input_.BytesRead(); }

 private:
  // Into the parameters, after what they hold.
  void ReadPadded(size_t length);
  // The length of the next partition, and whether more follow it.
  size_t ReadPartitionLength();
  void SkipPartitions();

  MetafileInput& input_;
  std::string parameters_;
  bool morePartitions_ = false;
};

}  // namespace vorn::cgm
