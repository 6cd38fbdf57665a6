// platemaker: the picture viewer with the hot-spot editor.
#include "picview/editor/picture_editor.h"
#include "picview/viewer_window.h"

int main(int argc, char** argv) {
  return vorn::picview::PictureViewerMain(argc, argv, "platemaker", vorn::picview::PictureEditor::Make);
}
