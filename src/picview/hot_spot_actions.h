// Running a hot spot's action.
#pragma once

#include "picview/viewer.h"

namespace vorn::picview {

// The hot spot is a copy, because its action may replace the table.
void ActivatePictureHotSpot(Viewer& viewer, PictureHotSpot spot);

// Starts the reading program on a frame reference, without a login.
void LaunchReader(Host& host, std::string_view reference);

}  // namespace vorn::picview
