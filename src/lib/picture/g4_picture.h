// Loading a whole Group 4 picture as a bitmap.
#pragma once

#include "lib/picture/image_headers.h"
#include "lib/picture/packed_dib.h"
#include "platform/dos/prompter.h"

namespace vorn {

// Colour 0 is white and 1 black. When the stream has fewer or more lines than its header says, a box tells the
// difference and the picture is returned all the same. A failure is reported in a box too.
Result<PackedDib> LoadG4(Prompter& boxes, const G4Image& image);

}  // namespace vorn
