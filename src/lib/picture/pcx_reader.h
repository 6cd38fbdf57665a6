// Loading PC Paintbrush pictures: one plane of 1, 2, 4 or 8 bits, up to four planes of 1 bit, or three planes of 8
// bits.
#pragma once

#include <string_view>

#include "lib/picture/packed_dib.h"
#include "platform/dos/prompter.h"

namespace vorn {

// The box with the picture's version, size and colours.
void ShowPcxInfo(Prompter& boxes, std::string_view file);

// The result has no pixels yet, and no colours for a layout that cannot be loaded. A missing 256-colour palette is
// reported in a box.
Result<PackedDib> ReadPcxDibHeader(Prompter& boxes, std::string_view file);
// Adds the pixels to what ReadPcxDibHeader gave. What a cut file lacks stays 0; a failure is reported in a box.
Result<PackedDib> LoadPcx(Prompter& boxes, std::string_view file, PackedDib dib);

}  // namespace vorn
