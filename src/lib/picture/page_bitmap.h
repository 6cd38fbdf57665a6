// A scanned page for the page views, and its decoding row by row, so that it can be shown while it arrives.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lib/picture/g4_decoder.h"
#include "lib/picture/image_headers.h"
#include "lib/picture/packed_dib.h"

namespace vorn {

// The top row comes first and each is padded to 16 bits. The top bit of a byte is its leftmost pixel, and 1 is white.
struct PageBitmap {
  Size size;
  std::vector<uint8_t> bits;

  size_t RowBytes() const { return WordRowBytes(size.width); }
  std::span<uint8_t> Row(int y) { return std::span(bits).subspan(y * RowBytes(), RowBytes()); }
  std::span<const uint8_t> Row(int y) const { return std::span(bits).subspan(y * RowBytes(), RowBytes()); }
  bool IsWhite(Point point) const { return (Row(point.y)[point.x / 8] >> (7 - point.x % 8) & 1) != 0; }
};

inline Result<G4Image> ReadG4LineHeader(std::string_view file, PictureKind kind) { return ReadG4Header(file, kind); }

// What is never decoded stays black. The file's bytes must outlive the decoder.
class G4LineDecoder {
 public:
  // Fails when the header claims a page far larger than its stream could fill.
  static Result<G4LineDecoder> InitG4LineDecoder(const G4Image& image);

  // Decodes the next row and advances. False at the page's height, and once the data has ended or is damaged.
  bool DecodeG4Row();

  int RowsDecoded() const { return rows_; }
  const PageBitmap& Page() const { return page_; }
  PageBitmap TakePage() && { return std::move(page_); }

 private:
  G4LineDecoder(const G4Image& image, PageBitmap page);

  G4Decoder decoder_;
  PageBitmap page_;
  int rows_ = 0;
  bool ended_ = false;
};

// All rows at once.
Result<PageBitmap> DecodePage(const G4Image& image);

}  // namespace vorn
