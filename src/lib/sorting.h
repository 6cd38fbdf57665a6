// Sorting and searching of tables by a three-way comparator (negative, 0, positive).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <utility>

namespace vorn {

// The first record equal to the key, or null. The comparator takes the key first.
template <typename Table, typename Key, typename Compare>
auto* BinarySearch(const Key& key, Table& table, Compare compare) {
  const auto found = std::ranges::partition_point(table, [&](const auto& record) { return compare(key, record) > 0; });
  return found != std::end(table) && compare(key, *found) == 0 ? &*found : nullptr;
}

namespace detail {

template <typename Record, typename Compare>
void QuickSort(std::span<Record> table, Compare& compare, size_t depthLeft) {
  if (table.size() < 2) return;
  if (depthLeft == 0) {
    std::ranges::sort(table, [&](const Record& a, const Record& b) { return compare(a, b) < 0; });
    return;
  }
  std::ptrdiff_t low = 0;
  std::ptrdiff_t high = std::ssize(table) - 1;
  std::ptrdiff_t pivot = std::ssize(table) / 2;
  while (low <= high) {
    while (compare(table[low], table[pivot]) < 0) ++low;
    while (compare(table[pivot], table[high]) < 0) --high;
    if (low > high) break;
    if (low != high) std::swap(table[low], table[high]);
    pivot = pivot == low ? high : pivot == high ? low : pivot;
    ++low;
    --high;
  }
  QuickSort(table.first(high + 1), compare, depthLeft - 1);
  QuickSort(table.subspan(low), compare, depthLeft - 1);
}

}  // namespace detail

// Not stable, and not to be exchanged for another sort: the order in which it leaves equal records decides which of two
// frames with one label a link reaches. Only an order that would take quadratic time goes to the standard sort.
template <typename Table, typename Compare>
void QuickSort(Table& table, Compare compare) {
  detail::QuickSort(std::span(table), compare, 4 * static_cast<size_t>(std::bit_width(std::size(table))));
}

}  // namespace vorn
