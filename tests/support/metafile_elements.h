// Writing the elements of small metafiles.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace vorn::cgm {

// Big-endian, each in that many bytes.
inline std::string Numbers(int bytes, std::initializer_list<int64_t> values) {
  std::string result;
  for (const int64_t value : values) {
    for (int byte = bytes - 1; byte >= 0; --byte) result += static_cast<char>(value >> 8 * byte);
  }
  return result;
}
inline std::string Bytes(std::initializer_list<int64_t> values) { return Numbers(1, values); }
inline std::string Words(std::initializer_list<int64_t> values) { return Numbers(2, values); }
inline std::string String(const std::string& text) { return static_cast<char>(text.size()) + text; }

inline std::string Element(int elementClass, int id, const std::string& parameters = "") {
  const int length = static_cast<int>(parameters.size());
  // Class from bit 12, id from bit 5, and the length in the low five bits. A polyline of four
  // coordinates, 8 bytes, gets 0x4000 | 0x20 | 8 = 0x4028.
  const int head = elementClass << 12 | id << 5;
  // A length field of 31 says that the true length follows in a word of its own, so 31 bytes
  // already need the long form. An odd number of bytes is padded with a zero that the length
  // leaves out: "test" with its count byte is 5 long and takes 6.
  return (length < 31 ? Words({head | length}) : Words({head | 31, length})) + parameters + std::string(length % 2, 0);
}
inline std::string Element(int elementClass, int id, std::initializer_list<int64_t> words) {
  return Element(elementClass, id, Words(words));
}

// In the long form, one partition after another; each but the last announces one more.
inline std::string Partitioned(int elementClass, int id, std::initializer_list<std::string> partitions) {
  std::string result = Words({elementClass << 12 | id << 5 | 31});
  size_t left = partitions.size();
  for (const std::string& partition : partitions) {
    // The top bit announces a further partition: two of 3 bytes are headed 0x8003 and 0x0003.
    const int64_t more = --left > 0 ? 0x8000 : 0;
    result += Words({more | static_cast<int64_t>(partition.size())}) + partition + std::string(partition.size() % 2, 0);
  }
  return result;
}

inline std::string BeginMetafile() { return Element(0, 1, String("test")); }
inline std::string Polyline(std::initializer_list<int64_t> coordinates) { return Element(4, 1, coordinates); }

}  // namespace vorn::cgm
