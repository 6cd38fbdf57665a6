// Cuts a binary metafile into its elements (ISO 8632-3, clause 4).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/bytes.h"

namespace vorn::cgm {

struct Element {
  int elementClass = 0;
  int id = 0;
  std::string_view parameters;
};

class ElementReader {
 public:
  explicit ElementReader(std::string_view bytes) : input_(bytes) {}

  // None at the end of the bytes. The parameters, with all their partitions joined, last until the next call; those
  // of an element that the bytes break off are as many as there are.
  std::optional<Element> Next();

 private:
  std::string_view ReadPadded(size_t length);
  std::string_view ReadPartitions();

  ByteReader input_;
  std::string joined_;
};

}  // namespace vorn::cgm
