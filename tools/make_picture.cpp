// Builds a picture from a drawing script. The target's extension chooses the format.

#include <stdexcept>

#include <QGuiApplication>

#include "tools/drawing_metafile.h"
#include "tools/drawing_raster.h"
#include "tools/script.h"

namespace vorn::tools {
namespace {

void Magnify(PictureHotSpot& spot, int factor) {
  for (Point& point : spot.Points()) point = {point.x * factor, point.y * factor};
  spot.box = {spot.box.left * factor, spot.box.top * factor, spot.box.right * factor, spot.box.bottom * factor};
}

// A bitmap of several pixels to the unit is scaled to the drawing's size, and so stays sharp on a dense screen.
// A page image is not: its hot spots count in its own pixels.
std::string PictureFileBytes(Drawing drawing) {
  PictureFile& file = drawing.pictureFile;
  file.header.width = drawing.size.width;
  file.header.height = drawing.size.height;
  if (file.header.pictureName.ends_with(".cal")) {
    for (PictureHotSpot& spot : file.hotSpots) Magnify(spot, drawing.density);
  } else {
    file.header.scaleToWindow = drawing.density > 1;
  }
  return file.Bytes();
}

std::string MakePicture(const HostPath& source, const HostPath& target) {
  const Drawing drawing = ReadDrawing(source);
  if (target.extension() == ".bmp") return BitmapBytes(drawing);
  if (target.extension() == ".cal") return PageImageBytes(drawing);
  if (target.extension() == ".cgm") return MetafileBytes(drawing);
  if (target.extension() == ".pic") return PictureFileBytes(drawing);
  throw std::runtime_error(target.string() + ": unknown kind of picture");
}

}  // namespace
}  // namespace vorn::tools

int main(int argc, char** argv) {
  // A build may run without a screen and outside a desktop session, of which Qt would warn for every picture.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  const QGuiApplication application(argc, argv);
  return vorn::tools::RunTool(argc, argv, vorn::tools::MakePicture);
}
