// The Hot Spot Information dialog: a hot spot's action, its deletion, and the way to resizing and moving it.
#pragma once

#include <QWidget>

#include "picview/editor/picture_saver.h"

namespace vorn::picview {

// What is left for the caller to do.
enum class HotSpotRequest { Nothing = 0, Resize = 3039, Move = 3040 };

HotSpotRequest RunHotSpotDialog(QWidget* owner, Viewer& viewer, size_t index, const FileChooser& chooseFile);

}  // namespace vorn::picview
