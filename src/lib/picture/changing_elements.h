// Finding the columns at which a 1-bit row changes its colour.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vorn {

// A line as its changing elements: -1, the columns at which the colour changes, then the width three times. Odd entries
// start black runs, even ones white runs. What follows has no meaning.
using ChangingElements = std::vector<int>;
constexpr int kLineEndEntries = 3;

// With room for any line of that width.
ChangingElements WhiteLine(int width);

// The row has at least `width` bits, 1 for black, and the line comes from WhiteLine(width).
void LoadRowElements(std::span<const uint8_t> row, int width, ChangingElements& line);

// Moves an entry of the reference line that has the right colour on to b1, the first such change to the right of a0.
inline const int* FindB1(const int* b, int a0) {
  while (*b <= a0) b += 2;
  return b;
}

// After vertical mode b1 is of the other colour: one of the old b1's neighbours, or a change beyond them.
inline const int* NeighbourOfB1(const int* b, int a0) { return b[-1] > a0 ? b - 1 : b + 1; }

}  // namespace vorn
