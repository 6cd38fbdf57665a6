// Scanned pages for tests and benchmarks, as Group 4 files with our own header.
#pragma once

#include <functional>
#include <vector>

#include "lib/format.h"
#include "lib/picture/g4_encoder.h"
#include "lib/picture/image_headers.h"

namespace vorn::test {

// `fill` gets each row white and sets its black bits.
inline std::string PageFileOfRows(Size size, const std::function<void(int y, std::span<uint8_t> row)>& fill) {
  std::string file = Format("%slines:%10ldppl:%12ld", kViewerIdentification, size.height, size.width);
  file.resize(kImageFileHeaderSize, ' ');
  G4Encoder encoder(size.width);
  for (int y = 0; y < size.height; ++y) {
    std::vector<uint8_t> row((size.width + 7) / 8);
    fill(y, row);
    file += encoder.EncodeG4Line(row);
  }
  return file += encoder.FlushCode();
}

inline std::string PageFile(Size size, const std::vector<Rect>& blackAreas = {}) {
  return PageFileOfRows(size, [&](int y, std::span<uint8_t> row) {
    for (const Rect& area : blackAreas) {
      if (y < area.top || y >= area.bottom) continue;
      for (int x = area.left; x < area.right; ++x) row[x / 8] |= 0x80 >> x % 8;
    }
  });
}

}  // namespace vorn::test
