// A drawing as a raster picture. Both need a QGuiApplication for their fonts.
#pragma once

#include <string>

#include "tools/drawing.h"

namespace vorn::tools {

// In colour, with smooth edges. It is run-length coded, because every start of a program reads all shipped files.
std::string BitmapBytes(const Drawing& drawing);
// In black and white: Group 4 behind a CALS header.
std::string PageImageBytes(const Drawing& drawing);

}  // namespace vorn::tools
