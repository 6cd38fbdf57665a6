// Fitting a picture onto a printer's page.
#pragma once

#include "lib/geometry.h"

namespace vorn {

// The largest rectangle of the picture's proportions in the target, at the target's top left corner. A target that is
// all zero stands for the whole page. `pixelsPerInch` matters only where the two resolutions differ.
Rect FitRectToPage(Size page, const Rect& picture, Rect target = {}, Size pixelsPerInch = {1, 1});

}  // namespace vorn
