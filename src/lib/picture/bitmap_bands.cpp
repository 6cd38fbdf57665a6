/*
 * Serves uncompressed bitmaps whose rows and screen copy would together exceed a limit, by reading
 * just the bytes of the wanted area. Open judges the header, takes over the file and notes in
 * which order the rows are stored, then makes the kept height positive. Read widens its area
 * through Aligned and works out a file offset for each row, so callers count rows from the
 * picture's top whichever way the file stores them.
 */
#include "lib/picture/bitmap_bands.h"

#include "lib/picture/bitmap_file.h"

namespace vorn {
namespace {

// The pixels and the screen's copy of them, which has four bytes a pixel unless the picture has two colours.
constexpr uint64_t kMostHeldBytes = uint64_t{256} << 20;

uint64_t ScreenBytes(const DibHeader& header) {
  const uint64_t pixels = uint64_t{static_cast<uint32_t>(header.width)} * std::abs(header.height);
  if (header.bitsPerPixel != 1) return pixels * 4;
  // Rows are rounded up to 32 bits: 33 pixels take (33 + 31) / 32 * 4 = 8 bytes.
  return (uint64_t{static_cast<uint32_t>(header.width)} + 31) / 32 * 4 * std::abs(header.height);
}

}  // namespace

bool IsTooLargeToHold(const DibHeader& header) {
  return header.RowBytes() * std::abs(header.height) + ScreenBytes(header) > kMostHeldBytes;
}

std::optional<BitmapBands> BitmapBands::Open(InputFile& file, std::string_view head) {
  Result<PictureStart> start = ReadDibHeader(head);
  if (!start) return std::nullopt;
  PackedDib& header = start->dib;
  if (header.header.compression != DibCompression::None || !HasKnownLayout(header.header) ||
      !IsTooLargeToHold(header.header)) {
    return std::nullopt;
  }
  const bool topRowFirst = header.header.height < 0;
  header.header.height = std::abs(header.header.height);
  const uint64_t bytes = header.header.RowBytes() * header.Height();
  // A pixel offset beyond the file's end leaves 0 bytes here instead of wrapping round.
  const uint64_t inFile = file.Size() - std::min<uint64_t>(file.Size(), start->pixelOffset);
  if (!CouldFileHold(bytes, inFile)) return std::nullopt;
  header.header.imageSize = static_cast<uint32_t>(bytes);
  const uint64_t pixelOffset = start->pixelOffset;
  return BitmapBands(std::move(header), std::move(file), pixelOffset, topRowFirst);
}

Rect BitmapBands::Aligned(const Rect& area) const {
  const int pixelsPerByte = header_.header.bitsPerPixel < 8 ? 8 / header_.header.bitsPerPixel : 1;
  const Rect within{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, header_.Width()),
                    std::min(area.bottom, header_.Height())};
  // Tested before the rounding, which would turn the empty span 13 to 13 of a 1-bit picture into 8
  // to 16.
  if (within.IsEmpty()) return {};
  // In a 1-bit picture 100 pixels wide, 13 to 99 becomes 8 to 100: the right side rounds up to 104
  // and is cut to the width.
  return {within.left / pixelsPerByte * pixelsPerByte, within.top,
          std::min((within.right + pixelsPerByte - 1) / pixelsPerByte * pixelsPerByte, header_.Width()), within.bottom};
}

Result<PackedDib> BitmapBands::Read(const Rect& area) const {
  const Rect aligned = Aligned(area);
  if (aligned.IsEmpty()) return Error{"The area lies outside the picture"};
  PackedDib band = PackedDib::Blank({aligned.Width(), aligned.Height()}, header_.header.bitsPerPixel, header_.colors);
  const size_t rowBytes = header_.header.RowBytes();
  // Divides without remainder, since Aligned put the left side on a byte boundary.
  const size_t firstByte = static_cast<size_t>(aligned.left) * header_.header.bitsPerPixel / 8;
  const size_t count = (static_cast<size_t>(aligned.Width()) * header_.header.bitsPerPixel + 7) / 8;
  for (int y = 0; y < band.Height(); ++y) {
    const int picture = aligned.top + y;
    // With 100 rows stored bottom first, the picture's row 0 is stored row 99.
    const int stored = topRowFirst_ ? picture : header_.Height() - 1 - picture;
    const uint64_t offset = pixelOffset_ + uint64_t{static_cast<uint32_t>(stored)} * rowBytes + firstByte;
    const Result<size_t> got = file_.ReadInto(offset, band.Row(y).first(count));
    if (!got) return got.Failure();
    // The file held these bytes when it was opened, and has lost them since.
    const uint64_t held = file_.Size() - std::min(file_.Size(), offset);
    if (*got < std::min<uint64_t>(count, held)) return Error{"The bitmap's file has been cut short"};
  }
  return band;
}

}  // namespace vorn
