/*
 * Decodes a Group 4 stream into a page bitmap, one row a call. InitG4LineDecoder checks the size
 * and makes the zeroed rows, DecodeG4Row fills them from the top, and DecodePage repeats that
 * until it returns false.
 */
#include "lib/picture/page_bitmap.h"

namespace vorn {

G4LineDecoder::G4LineDecoder(const G4Image& image, PageBitmap page)
    : decoder_(image.stream, image.size.width), page_(std::move(page)) {}

Result<G4LineDecoder> G4LineDecoder::InitG4LineDecoder(const G4Image& image) {
  PageBitmap page{image.size};
  const size_t bytes = page.RowBytes() * image.size.height;
  if (!IsPlausiblePixelSize(bytes, image.MostLines() * page.RowBytes())) {
    return Error{"The page is far larger than its data"};
  }
  page.bits.resize(bytes);
  return G4LineDecoder(image, std::move(page));
}

bool G4LineDecoder::DecodeG4Row() {
  if (ended_ || rows_ == page_.size.height) return false;
  ended_ = decoder_.DecodeLine() != G4Result::Line;
  // The row that ends the data is painted as well, but rows_ does not count it as finished.
  decoder_.PaintLine(page_.Row(rows_), G4Color::White);
  if (!ended_) ++rows_;
  return !ended_;
}

Result<PageBitmap> DecodePage(const G4Image& image) {
  Result<G4LineDecoder> decoder = G4LineDecoder::InitG4LineDecoder(image);
  if (!decoder) return decoder.Failure();
  while (decoder->DecodeG4Row()) {
  }
  return std::move(*decoder).TakePage();
}

}  // namespace vorn
