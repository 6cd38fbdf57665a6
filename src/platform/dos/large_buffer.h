// Making the first use of a large buffer cheap.
#pragma once

#include <sys/mman.h>

#include <memory>

namespace vorn {

// Faulting a new buffer in page by page costs more than filling it. Call this before the buffer is first written.
inline void PreferHugePages(void* start, size_t size) {
  constexpr size_t kHugePage = size_t{2} << 20;
  if (std::align(kHugePage, kHugePage, start, size)) madvise(start, size / kHugePage * kHugePage, MADV_HUGEPAGE);
}

}  // namespace vorn
