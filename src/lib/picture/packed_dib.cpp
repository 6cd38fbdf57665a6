/*
 * Reads, writes and completes bitmap headers and builds the bitmaps that they describe. A bitmap
 * begins without pixels; Blank or AllocatePixels then adds zeroed rows, and of these two only
 * AllocatePixels weighs the size against the file and the memory limits. ColorAt reads through
 * Row, so it needs the pixels to be there.
 */
#include "lib/picture/packed_dib.h"

namespace vorn {
namespace {

constexpr size_t kColorEntrySize = 4;
constexpr uint64_t kMostMissingBytes = uint64_t{16} << 20;
constexpr uint64_t kMostPixelBytes = uint64_t{512} << 20;
// A colour picture takes four bytes a pixel once it is drawn, however few its file spends.
constexpr int kMostColorPixels = 256 << 20;

}  // namespace

DibHeader DibHeader::Read(ByteReader& in) {
  in.Skip(sizeof(uint32_t));
  // The initialisers in braces run from left to right, so their order is the order of the fields
  // in the file.
  return {.width = in.I32(),
          .height = in.I32(),
          .planes = in.U16(),
          .bitsPerPixel = in.U16(),
          .compression = static_cast<DibCompression>(in.I32()),
          .imageSize = in.U32(),
          .horizontalResolution = in.I32(),
          .verticalResolution = in.I32(),
          .colorsUsed = in.U32(),
          .colorsImportant = in.U32()};
}

void DibHeader::Write(ByteWriter& out) const {
  out.U32(kSize);
  out.I32(width);
  out.I32(height);
  out.U16(planes);
  out.U16(bitsPerPixel);
  out.I32(static_cast<int32_t>(compression));
  out.U32(imageSize);
  out.I32(horizontalResolution);
  out.I32(verticalResolution);
  out.U32(colorsUsed);
  out.U32(colorsImportant);
}

size_t DibNumColors(const DibHeader& header) {
  // A count in the header wins at any depth. Without one, 4 bits give 16 colours and 24 bits give
  // 0, meaning no table.
  if (header.colorsUsed != 0) return header.colorsUsed;
  const size_t bits = size_t{header.planes} * header.bitsPerPixel;
  return bits == 1 || bits == 4 || bits == 8 ? size_t{1} << bits : 0;
}

size_t DibPaletteSize(const DibHeader& header) { return DibNumColors(header) * kColorEntrySize; }

DibHeader GetDibInfo(DibHeader header) {
  // A row is padded to 32 bits: 100 pixels of 1 bit take 16 bytes, and 50 such rows 800. The
  // height may be negative in a header, hence std::abs.
  if (header.imageSize == 0) header.imageSize = static_cast<uint32_t>(header.RowBytes() * std::abs(header.height));
  header.colorsUsed = static_cast<uint32_t>(DibNumColors(header));
  return header;
}

PackedDib PackedDib::WithoutPixels(Size size, int bitsPerPixel, std::vector<DibColor> colors) {
  // Takes the number of colours before the table is moved away below.
  const DibHeader header{.width = size.width,
                         .height = size.height,
                         .bitsPerPixel = static_cast<uint16_t>(bitsPerPixel),
                         .colorsUsed = static_cast<uint32_t>(colors.size())};
  return {GetDibInfo(header), std::move(colors)};
}

PackedDib PackedDib::Blank(Size size, int bitsPerPixel, std::vector<DibColor> colors) {
  PackedDib dib = WithoutPixels(size, bitsPerPixel, std::move(colors));
  dib.pixels.resize(dib.header.RowBytes() * size.height);
  return dib;
}

DibColor PackedDib::ColorAt(Point point) const {
  const int bits = header.bitsPerPixel;
  const int firstBit = point.x * bits;
  const std::span<const uint8_t> pixel = Row(point.y).subspan(firstBit / 8);
  if (bits == 24) return {pixel[2], pixel[1], pixel[0]};
  // The leftmost pixel is in the high bits. With 4 bits, x = 3 starts at bit 12: byte 1, shifted
  // by 0, which is the low half.
  const size_t index = (pixel[0] >> (8 - bits - firstBit % 8)) & ((1 << bits) - 1);
  return index < colors.size() ? colors[index] : kDibBlack;
}

Status PackedDib::AllocatePixels(uint64_t mostFromFile) {
  const uint64_t bytes = header.RowBytes() * Height();
  // Colour pictures are limited by pixels as well as by bytes. 20000 by 20000 at 8 bits needs
  // 400,000,000 bytes, which is within the byte limit, but has more than 268,435,456 pixels.
  const bool drawable = header.bitsPerPixel == 1 || int64_t{Width()} * Height() <= kMostColorPixels;
  // Comes before the limits, so that a header claiming more than its file could fill is reported
  // as a plain failure and not as a picture too large to show.
  if (!CouldFileHold(bytes, mostFromFile)) return Error{"Unable to allocate memory for bitmap"};
  if (!drawable || bytes > kMostPixelBytes)
    return Error{"Unable to allocate memory for bitmap", std::errc::value_too_large};
  header.imageSize = static_cast<uint32_t>(bytes);
  pixels.assign(bytes, 0);
  return {};
}

bool IsPlausiblePixelSize(uint64_t bytes, uint64_t mostFromFile) {
  return bytes <= kMostPixelBytes && CouldFileHold(bytes, mostFromFile);
}

bool CouldFileHold(uint64_t bytes, uint64_t mostFromFile) { return bytes <= mostFromFile + kMostMissingBytes; }

std::vector<DibColor> CreateDibPalette(const PackedDib& dib) {
  if (!dib.colors.empty() || dib.header.bitsPerPixel != 24) return dib.colors;
  std::vector<DibColor> spread;
  // Four levels of blue times eight each of green and red make 256. Red changes fastest, so entry
  // 73 is red 32, green 32, blue 64.
  for (int blue = 0; blue < 256; blue += 64) {
    for (int green = 0; green < 256; green += 32) {
      for (int red = 0; red < 256; red += 32) {
        spread.push_back({static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)});
      }
    }
  }
  return spread;
}

}  // namespace vorn
