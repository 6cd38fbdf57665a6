// Reducing a 1-bit picture row by row. A pixel of the result is black when any that falls on it is, so thin lines stay.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lib/picture/changing_elements.h"

namespace vorn::convert {

class RowReducer {
 public:
  RowReducer(int width, double factor, size_t reducedRowBytes);

  // The reduced row that this one completes, valid until the next call; empty when the row was only absorbed.
  std::span<const uint8_t> ReduceRow(std::span<const uint8_t> row);

 private:
  void PlotScaledRuns();

  int width_;
  double factor_;
  ChangingElements line_;
  std::vector<uint8_t> reductionRow_;
  std::vector<uint8_t> finishedRow_;
  double rowAccumulator_ = 0;
};

}  // namespace vorn::convert
