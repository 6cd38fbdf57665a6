// Running a hot spot's action, and the other way to the reading program: the help.
#pragma once

#include "picview/viewer.h"

namespace vorn::picview {

// The hot spot is a copy, because its action may replace the table.
void ActivatePictureHotSpot(Viewer& viewer, PictureHotSpot spot);
// The one that the caret marks, if there is any.
void ExecuteCaretHotSpot(Viewer& viewer);

void LaunchViewerHelp(Host& host);

}  // namespace vorn::picview
