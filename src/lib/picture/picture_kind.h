// The formats that a picture can have.
#pragma once

#include <cstdint>

namespace vorn {

// The first four are also the ids of the image-type buttons of the picture information dialog.
enum class PictureKind : int16_t {
  Bitmap = 13069,
  Pcx = 13070,
  G4Own = 13071,
  Cgm = 13072,  // Anything that is not recognised.
  G4Cals80 = 13151,
  G4Cals128 = 13199,
  Unsupported = -1,  // A PCX of another version, or a CALS header of another record length.
};

constexpr bool IsGroup4(PictureKind kind) {
  return kind == PictureKind::G4Own || kind == PictureKind::G4Cals80 || kind == PictureKind::G4Cals128;
}

}  // namespace vorn
