// The one Group 4 decoder (ITU-T T.6), behind the picture loader, the page views and faxunpack.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lib/picture/changing_elements.h"
#include "lib/picture/g4_codes.h"

namespace vorn {

enum class G4Result {
  Line,        // A whole line was decoded.
  EndOfBlock,  // The exact end code, where a line would begin.
  CutShort,    // The bytes end before the end code.
  Damaged,     // Bits that are no code, or a code that does not fit the line.
};

class G4Decoder {
 public:
  // The stream's bytes must outlive the decoder. The width is at least 1.
  G4Decoder(std::string_view stream, int width);

  // Call it until the result is not Line.
  G4Result DecodeLine();

  // Writes the last line, as far as it got, over a row of at least `width` bits. The pixels of the given colour become
  // 1, and all other bits of the row 0.
  void PaintLine(std::span<uint8_t> row, G4Color setBits);

 private:
  std::string_view stream_;
  size_t bitPosition_ = 0;
  int width_;
  ChangingElements referenceLine_;
  ChangingElements codingLine_;
  size_t changes_ = 0;  // In the coding line.
  int reached_ = 0;     // The column up to which the coding line is known.
  std::vector<uint64_t> flips_;
};

}  // namespace vorn
