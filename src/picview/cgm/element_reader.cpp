#include "picview/cgm/element_reader.h"

namespace vorn::cgm {
namespace {

constexpr int kClassShift = 12;
constexpr int kIdShift = 5;
constexpr int kIdMask = 0x7F;
constexpr int kLengthMask = 0x1F;
constexpr size_t kLongForm = 31;
constexpr unsigned kMorePartitions = 0x8000;

}  // namespace

std::optional<Element> ElementReader::Next() {
  const int header = input_.BigU16();
  if (!input_.Ok()) return std::nullopt;
  const size_t length = header & kLengthMask;
  return Element{.elementClass = header >> kClassShift,
                 .id = header >> kIdShift & kIdMask,
                 .parameters = length == kLongForm ? ReadPartitions() : ReadPadded(length)};
}

std::string_view ElementReader::ReadPadded(size_t length) {
  const std::string_view bytes = input_.Bytes(length);
  input_.Skip(length % 2);
  return bytes;
}

// At the end of the bytes a length reads as zero, which ends the element.
std::string_view ElementReader::ReadPartitions() {
  joined_.clear();
  unsigned length = 0;
  do {
    length = input_.BigU16();
    joined_ += ReadPadded(length & ~kMorePartitions);
  } while (length & kMorePartitions);
  return joined_;
}

}  // namespace vorn::cgm
