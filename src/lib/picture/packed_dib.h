// The one form in which every raster picture is held in memory: a device-independent bitmap.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lib/geometry.h"
#include "platform/dos/bytes.h"
#include "platform/dos/result.h"

namespace vorn {

// Widths and heights are 16-bit numbers throughout the suite.
constexpr int kLongestSide = 32767;
constexpr bool IsPictureSize(Size size) {
  return size.width >= 1 && size.width <= kLongestSide && size.height >= 1 && size.height <= kLongestSide;
}

// A picture that is well formed, but beyond what can be shown: longer sides than any picture may have, or more pixels
// than can be held. Not a damaged file.
inline Error TooLargeToShow() { return {"The picture is too large to show", std::errc::value_too_large}; }
inline bool IsTooLargeToShow(const Error& error) { return error.code == std::errc::value_too_large; }
// Sides that a header may give, however long.
constexpr bool IsTooLargePictureSize(Size size) { return size.width >= 1 && size.height >= 1 && !IsPictureSize(size); }

// The length of a 1-bit row that is padded to whole 16-bit words.
constexpr int WordRowBytes(int width) { return (width + 15) / 16 * 2; }

struct DibColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const DibColor&) const = default;
};
constexpr DibColor kDibBlack{0, 0, 0};
constexpr DibColor kDibWhite{255, 255, 255};

enum class DibCompression : int32_t { None = 0, Rle8 = 1, Rle4 = 2 };

// The bitmap information header.
struct DibHeader {
  static constexpr size_t kSize = 40;

  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 1;
  uint16_t bitsPerPixel = 0;
  DibCompression compression = DibCompression::None;
  uint32_t imageSize = 0;
  int32_t horizontalResolution = 0;
  int32_t verticalResolution = 0;
  uint32_t colorsUsed = 0;
  uint32_t colorsImportant = 0;

  size_t RowBytes() const { return (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4; }
  bool operator==(const DibHeader&) const = default;

  // Both include the leading size field.
  static DibHeader Read(ByteReader& in);
  void Write(ByteWriter& out) const;
};

size_t DibNumColors(const DibHeader& header);
size_t DibPaletteSize(const DibHeader& header);
// The header with its image size and its number of colours filled in where they are 0.
DibHeader GetDibInfo(DibHeader header);

// A header reader gives one without pixels. With pixels it is uncompressed and has 1, 4, 8 or 24 bits per pixel.
struct PackedDib {
  DibHeader header;
  std::vector<DibColor> colors;
  std::vector<uint8_t> pixels;  // The bottom row first, each of header.RowBytes().

  static PackedDib WithoutPixels(Size size, int bitsPerPixel, std::vector<DibColor> colors);
  // All pixels are 0.
  static PackedDib Blank(Size size, int bitsPerPixel, std::vector<DibColor> colors = {});

  int Width() const { return header.width; }
  int Height() const { return header.height; }
  Size Extent() const { return {Width(), Height()}; }
  // Counted from the top. A 24-bit pixel is stored as blue, green, red.
  std::span<uint8_t> Row(int y) { return std::span(pixels).subspan(RowOffset(y), header.RowBytes()); }
  std::span<const uint8_t> Row(int y) const { return std::span(pixels).subspan(RowOffset(y), header.RowBytes()); }
  // Black where the colour table lacks the pixel's entry.
  DibColor ColorAt(Point point) const;

  // Makes room for the pixels, all 0. `mostFromFile` is how many bytes the file's data could fill at best. A file that
  // could hold more pixels than can be held in memory gives TooLargeToShow.
  Status AllocatePixels(uint64_t mostFromFile);

  bool operator==(const PackedDib&) const = default;

 private:
  size_t RowOffset(int y) const { return static_cast<size_t>(Height() - 1 - y) * header.RowBytes(); }
};

// A cut file still loads, but a header cannot claim far more memory than its file could fill.
bool IsPlausiblePixelSize(uint64_t bytes, uint64_t mostFromFile);
// The same without the limit of what is held in memory, for pixels that stay in their file.
bool CouldFileHold(uint64_t bytes, uint64_t mostFromFile);

// The colour table, or a fixed spread of 256 colours for a 24-bit picture; empty for any other picture without a table.
std::vector<DibColor> CreateDibPalette(const PackedDib& dib);

}  // namespace vorn
