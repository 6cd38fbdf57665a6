/*
 * Decodes a Group 4 stream line by line into a 1-bit bitmap, after checking that the stream could
 * fill it.
 */
#include "lib/picture/g4_picture.h"

#include "lib/format.h"
#include "lib/picture/g4_decoder.h"

namespace vorn {

Result<PackedDib> LoadG4(Prompter& boxes, const G4Image& image) {
  PackedDib dib = PackedDib::WithoutPixels(image.size, 1, {kDibWhite, kDibBlack});
  if (const Status allocated = dib.AllocatePixels(image.MostLines() * dib.header.RowBytes()); !allocated) {
    boxes.Tell(allocated.Failure().message, "Load_G4");
    return allocated.Failure();
  }

  // Surplus lines are only counted, and only as far as a header could count them.
  G4Decoder decoder(image.stream, dib.Width());
  int lines = 0;
  for (; lines < dib.Height() + kLongestSide; ++lines) {
    const G4Result result = decoder.DecodeLine();
    // Painted before the result is checked, so the line at which decoding stops is painted too,
    // though it is not counted.
    if (lines < dib.Height()) decoder.PaintLine(dib.Row(lines), G4Color::Black);
    if (result != G4Result::Line) break;
  }
  // Positive for missing lines and negative for surplus ones: 98 lines under a header of 100 give
  // 2.
  if (lines != dib.Height()) boxes.Tell(Format("Problem decoding image ( %d )", dib.Height() - lines), "");
  return dib;
}

}  // namespace vorn
