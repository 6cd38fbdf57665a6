// How much this process has read from files and pipes so far, as the kernel counts it.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace vorn::test {

inline uint64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  while (io >> key >> value && key != "rchar:") continue;
  return value;
}

}  // namespace vorn::test
