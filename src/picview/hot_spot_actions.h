// Running a hot spot's action, and the other way to the reading program: the help.
#pragma once

#include "picview/viewer.h"

namespace vorn::picview {

void ActivatePictureHotSpot(Viewer& viewer, const PictureHotSpot& spot);
// The one that the caret marks, if there is any.
void ExecuteCaretHotSpot(Viewer& viewer);

void LaunchViewerHelp(Host& host);

}  // namespace vorn::picview
