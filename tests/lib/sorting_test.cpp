/*
 * Checks the library's sort and binary search together: one test looks up records in sorted
 * tables, the other feeds the sort a hostile order and counts its comparisons.
 */
#include "lib/sorting.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

namespace vorn {
namespace {

TEST(Sorting, SearchFindsTheFirstOfEqualRecords) {
  std::vector<int> table = {7, 3, 1, 3, 3};
  // The sort gives {1, 3, 3, 3, 7}, so the first 3 lies at index 1 and the 7 at index 4.
  QuickSort(table, std::minus<>());
  EXPECT_EQ(BinarySearch(3, table, std::minus<>()), &table[1]);
  EXPECT_EQ(BinarySearch(7, table, std::minus<>()), &table[4]);
  for (const int absent : {0, 2, 8}) EXPECT_EQ(BinarySearch(absent, table, std::minus<>()), nullptr);

  std::vector<int> equal(1000, 5);
  QuickSort(equal, std::minus<>());
  EXPECT_EQ(BinarySearch(5, equal, std::minus<>()), equal.data());
  const std::vector<int> empty;
  EXPECT_EQ(BinarySearch(5, empty, [](int, int) -> int { throw std::logic_error("compared"); }), nullptr);
}

// The comparator makes the keys up as it goes, so that every pivot turns out to be the smallest.
TEST(Sorting, TheWorstOrderTakesNoQuadraticTime) {
  constexpr int kCount = 20000;
  std::vector<int> table(kCount);
  std::iota(table.begin(), table.end(), 0);
  std::vector<int> keys(kCount, kCount);
  int fixed = 0;
  int candidate = 0;
  int comparisons = 0;
  QuickSort(table, [&](int a, int b) {
    ++comparisons;
    // A key of kCount means undecided. When two undecided records meet, one of them, the candidate
    // if it takes part, gets the next smallest key. The undecided ones stay larger than that, so
    // earlier answers remain true.
    if (keys[a] == kCount && keys[b] == kCount) keys[a == candidate ? a : b] = fixed++;
    candidate = keys[a] == kCount ? a : keys[b] == kCount ? b : candidate;
    return keys[a] - keys[b];
  });
  EXPECT_TRUE(std::ranges::is_sorted(table, {}, [&](int record) { return keys[record]; }));
  EXPECT_LT(comparisons, 200 * kCount);
}

}  // namespace
}  // namespace vorn
