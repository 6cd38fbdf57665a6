// The run-length compression of Windows bitmaps with 4 or 8 bits per pixel.
#pragma once

#include <string_view>

#include "lib/picture/packed_dib.h"

namespace vorn {

// Fills the allocated pixels. Those beyond a row's end are dropped, since some writers code the row's padding too.
void ExpandBitmapRuns(std::string_view data, PackedDib& dib);

}  // namespace vorn
