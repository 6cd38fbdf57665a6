// The header and the run-length code of PC Paintbrush files.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "lib/picture/packed_dib.h"

namespace vorn {

struct PcxHeader {
  static constexpr size_t kSize = 128;
  static constexpr uint8_t kManufacturer = 10;
  static constexpr uint8_t kRunLengthEncoding = 1;
  static constexpr uint8_t kVersionWithoutPalette = 3;

  uint8_t manufacturer = kManufacturer;
  uint8_t version = 0;
  uint8_t encoding = kRunLengthEncoding;
  uint8_t bitsPerPixel = 1;  // In each plane.
  Point min;
  Point max;
  Size resolution;
  std::array<DibColor, 16> palette{};
  uint8_t planes = 1;
  int bytesPerLine = 0;  // Of each plane.
  std::array<uint8_t, 58> filler{};

  bool IsPcx() const { return manufacturer == kManufacturer && encoding == kRunLengthEncoding; }
  // Empty for an unknown version.
  std::string_view VersionName() const;
  Size Extent() const { return {max.x - min.x + 1, max.y - min.y + 1}; }

  static PcxHeader Read(ByteReader& in);
  void Write(ByteWriter& out) const;
};

// A byte with both top bits set counts the copies of the byte that follows it.
constexpr uint8_t kPcxRunMark = 0xC0;
constexpr int kLongestPcxRun = 0x3F;

class PcxRunDecoder {
 public:
  explicit PcxRunDecoder(std::string_view data) : in_(data) {}

  // False when the data ends first; the rest of the line is then 0. A run goes on in the next line.
  bool ReadLine(std::span<uint8_t> line);

 private:
  ByteReader in_;
  size_t copiesLeft_ = 0;
  uint8_t value_ = 0;
};

void WritePcxLine(ByteWriter& out, std::span<const uint8_t> line);

}  // namespace vorn
