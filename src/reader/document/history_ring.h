// The last hundred places that the reader has left.
#pragma once

#include <array>
#include <string>

namespace vorn::reader {

struct HistoryEntry {
  std::string documentPath;
  std::string frameTitle;
  int frameNumber = 0;
  int scrollPosition = 0;
  bool operator==(const HistoryEntry&) const = default;
};

class HistoryRing {
 public:
  static constexpr int kSlots = 100;

  // An empty ring whose first entry goes into that slot.
  explicit HistoryRing(int nextSlot = 0) : next_(Wrap(nextSlot)) {}

  int Count() const { return count_; }
  int NextSlot() const { return next_; }
  // 1 is the newest entry and Count() the oldest.
  const HistoryEntry& Back(int steps) const { return slots_[Wrap(next_ - steps)]; }

  // In a full ring the oldest entry gives way.
  void Push(HistoryEntry entry) {
    slots_[next_] = std::move(entry);
    next_ = Wrap(next_ + 1);
    if (count_ < kSlots) ++count_;
  }
  // Drops that many of the newest entries; there must be as many.
  void Drop(int steps) {
    next_ = Wrap(next_ - steps);
    count_ -= steps;
  }

 private:
  static int Wrap(int slot) { return (slot % kSlots + kSlots) % kSlots; }

  std::array<HistoryEntry, kSlots> slots_;
  int next_;
  int count_ = 0;
};

}  // namespace vorn::reader
