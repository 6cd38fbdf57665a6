// The Picture Information dialog: the picture that a picture file belongs to, its title and how it is displayed.
#pragma once

#include <QWidget>

#include "picview/editor/picture_saver.h"

namespace vorn::picview {

// What the dialog remembers from one time to the next.
struct PictureInfoMemory {
  PictureKind filter = PictureKind::Bitmap;
  bool scaleToWindow = false;  // Cancel returns to it.
};

// Loads the named picture when the dialog ends with Load Image.
void RunPictureInfoDialog(QWidget* owner, Viewer& viewer, PictureInfoMemory& memory, const FileChooser& chooseFile);

}  // namespace vorn::picview
