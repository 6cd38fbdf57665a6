/*
 * Lists the columns where a 1-bit row changes colour, 64 pixels at a time, in a buffer that
 * WhiteLine sizes once for its width.
 */
#include "lib/picture/changing_elements.h"

#include <algorithm>

#include "lib/picture/big_endian_word.h"

namespace vorn {

ChangingElements WhiteLine(int width) {
  ChangingElements line(1 + width + kWordBits + kLineEndEntries, width);
  // Less than any width, so it stops the trimming in LoadRowElements.
  line[0] = -1;
  return line;
}

void LoadRowElements(std::span<const uint8_t> row, int width, ChangingElements& line) {
  int* next = &line[1];
  uint64_t wordBefore = 0;
  const auto addChanges = [&](uint64_t word, size_t byte) {
    // A bit is set where a pixel differs from its left neighbour: 0110 gives 0101, changes at
    // columns 1 and 3. The first pixel is compared with the previous word's last, or with white.
    uint64_t changes = word ^ (word >> 1 | wordBefore << (kWordBits - 1));
    wordBefore = word;
    while (changes != 0) {
      const int bit = std::countl_zero(changes);
      *next++ = static_cast<int>(byte * 8) + bit;
      changes ^= uint64_t{1} << (kWordBits - 1 - bit);
    }
  };

  const size_t bytes = (width + 7) / 8;
  size_t byte = 0;
  for (; byte + kWordBytes <= bytes; byte += kWordBytes) addChanges(LoadWord(&row[byte]), byte);
  if (byte < bytes) addChanges(LoadWord(&row[byte], bytes - byte), byte);
  while (next[-1] >= width) --next;
  std::fill_n(next, kLineEndEntries, width);
}

}  // namespace vorn
