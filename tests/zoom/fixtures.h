// Hot spots and picture files for the tests of magnilens.
#pragma once

#include "lib/picture/picture_file.h"

namespace vorn::zoom {

// The rectangle is held by its two points and the box stays empty. Swapped corners are kept as
// given, which the hit test makes use of.
inline PictureHotSpot RectangleSpot(Rect r, PictureHotSpotKind kind = PictureHotSpotKind::Message,
                                    std::string text = "") {
  return {kind, 2, {}, {{{r.left, r.top}, {r.right, r.bottom}}}, "Title", std::move(text)};
}

// Returns the bytes of a picture file, ready to be written under any name.
inline std::string PictureFileOf(std::string picture, std::string title, std::vector<PictureHotSpot> hotSpots = {},
                                 std::string nextPage = "") {
  return PictureFile{
      {.pictureName = std::move(picture), .title = std::move(title)}, std::move(hotSpots), std::move(nextPage)}
      .Bytes();
}

}  // namespace vorn::zoom
