// The Group 4 encoder (ITU-T T.6).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lib/picture/changing_elements.h"

namespace vorn {

// Each call returns the bytes that it completed. They are valid until the next call.
class G4Encoder {
 public:
  // The width is at least 1.
  explicit G4Encoder(int width);

  // The row has at least `width` bits; 1 is black.
  std::string_view EncodeG4Line(std::span<const uint8_t> row);
  // The end code, and one more byte after the last complete one even if it holds no bit of the code.
  std::string_view FlushCode();

  // The bits that do not fill a byte yet, at the low end.
  struct PendingBits {
    uint64_t bits = 0;
    int count = 0;
  };

 private:
  int width_;
  ChangingElements referenceLine_;
  ChangingElements codingLine_;
  PendingBits pending_;
  std::string coded_;
};

}  // namespace vorn
