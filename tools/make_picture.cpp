// Builds a picture from a drawing script. The target's extension chooses the format.

#include <stdexcept>

#include <QGuiApplication>

#include "tools/drawing_raster.h"
#include "tools/script.h"

namespace vorn::tools {
namespace {

// A bitmap of several pixels to the unit is scaled to the drawing's size, and so stays sharp on a dense screen.
std::string PictureFileBytes(Drawing drawing) {
  PictureFileHeader& header = drawing.pictureFile.header;
  header.width = drawing.size.width;
  header.height = drawing.size.height;
  header.scaleToWindow = drawing.density > 1;
  return drawing.pictureFile.Bytes();
}

std::string MakePicture(const HostPath& source, const HostPath& target) {
  const Drawing drawing = ReadDrawing(source);
  if (target.extension() == ".bmp") return BitmapBytes(drawing);
  if (target.extension() == ".cal") return PageImageBytes(drawing);
  if (target.extension() == ".pic") return PictureFileBytes(drawing);
  throw std::runtime_error(target.string() + ": unknown kind of picture");
}

}  // namespace
}  // namespace vorn::tools

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  return vorn::tools::RunTool(argc, argv, vorn::tools::MakePicture);
}
