// Eight bytes of a bit stream or a 1-bit row as one number, whose top bit is the first.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace vorn {

constexpr int kWordBits = 64;
constexpr size_t kWordBytes = sizeof(uint64_t);

// Its own inverse.
inline uint64_t SwapToBigEndian(uint64_t word) {
  return std::endian::native == std::endian::big ? word : __builtin_bswap64(word);
}

// Bytes beyond `count` are 0.
inline uint64_t LoadWord(const void* bytes, size_t count = kWordBytes) {
  uint64_t word = 0;
  std::memcpy(&word, bytes, count);
  return SwapToBigEndian(word);
}

inline void StoreWord(void* bytes, uint64_t word, size_t count = kWordBytes) {
  word = SwapToBigEndian(word);
  std::memcpy(bytes, &word, count);
}

}  // namespace vorn
