// plateshow: shows a picture and runs its hot spots.
#include "picview/viewer_window.h"

int main(int argc, char** argv) { return vorn::picview::PictureViewerMain(argc, argv, "plateshow"); }
