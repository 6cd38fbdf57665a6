#include "convert/row_reducer.h"

#include <algorithm>

namespace vorn::convert {
namespace {

// Less than 1, so that factors such as 0.1 complete their row in spite of rounding.
constexpr double kWholeRow = 0.999;

}  // namespace

RowReducer::RowReducer(int width, double factor, size_t reducedRowBytes)
    : width_(width),
      factor_(factor),
      line_(WhiteLine(width)),
      reductionRow_(reducedRowBytes),
      finishedRow_(reducedRowBytes) {}

std::span<const uint8_t> RowReducer::ReduceRow(std::span<const uint8_t> row) {
  LoadRowElements(row, width_, line_);
  PlotScaledRuns();
  rowAccumulator_ += factor_;
  if (rowAccumulator_ <= kWholeRow) return {};
  rowAccumulator_ -= kWholeRow;
  std::swap(reductionRow_, finishedRow_);
  std::ranges::fill(reductionRow_, 0);
  return finishedRow_;
}

// The position is summed, a white run in one step and a black one pixel by pixel; a product would round differently.
void RowReducer::PlotScaledRuns() {
  double scaledX = 0;
  int column = 0;
  for (const int* black = &line_[1]; *black < width_; black += 2) {
    scaledX += (black[0] - column) * factor_;
    for (column = black[0]; column < black[1]; ++column) {
      const auto x = static_cast<size_t>(scaledX);
      if (x / 8 < reductionRow_.size()) reductionRow_[x / 8] |= 0x80 >> x % 8;
      scaledX += factor_;
    }
  }
}

}  // namespace vorn::convert
