// Reading and writing our raster files: the image header, then rows of 1-bit pixels from the top, 1 for black.
#pragma once

#include <span>
#include <string>

#include "convert/conversion.h"

namespace vorn::convert {

// How one converter refuses a raster file's header.
struct HeaderRefusals {
  Refusal cut;
  Refusal foreign;
  Refusal oddWidth;
};

// The usual texts and statuses.
constexpr HeaderRefusals ExportRefusals(Stream stream) {
  return {{"Error reading compressed file's header section.\n", 5, stream},
          {kNotAnImageFile, 6, stream},
          {"ERROR: the pixels per line must be divisible by 8.\n", 7, stream}};
}

class RasterReader {
 public:
  // Reads and checks the header.
  RasterReader(const Conversion& run, const HeaderRefusals& refusals);

  const std::string& Header() const { return header_; }
  Size Extent() const { return size_; }
  size_t RowBytes() const { return static_cast<size_t>(size_.width) / 8; }

  // Shorter than RowBytes where the file ends. Valid until the next call.
  std::span<const uint8_t> Row(int y);
  // The row that lies so many rows before the file's end, counting from 1. Empty if the header is in its place.
  std::span<const uint8_t> RowFromEnd(int count);

 private:
  std::span<const uint8_t> RowAt(uint64_t offset);

  const Conversion& run_;
  std::string header_;
  Size size_;
  std::string window_;  // The part of the file around the last row.
  uint64_t windowStart_ = 0;
};

class RasterWriter {
 public:
  // Checks the size and writes a provisional header.
  RasterWriter(Conversion& run, Size size);

  void WriteRow(std::span<const uint8_t> row);
  int RowsWritten() const { return rows_; }
  void WriteFinalHeader(int lines);
  // Writes the final header with the lines expected, and fails the run when rows are missing.
  void Finish();

 private:
  Conversion& run_;
  Size size_;
  int rows_ = 0;
};

}  // namespace vorn::convert
