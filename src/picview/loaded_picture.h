// A picture of any kind, ready to be drawn, and the loading of the raster kinds with the viewer's messages.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QImage>

#include "lib/host.h"
#include "lib/picture/bitmap_bands.h"
#include "lib/picture/picture_kind.h"
#include "lib/ui/dib_bands.h"

namespace vorn::picview {

struct LoadedPicture {
  PictureKind kind = PictureKind::Bitmap;
  QImage image;
  Size size;                     // In logical pixels; a metafile's image may have more.
  std::optional<PackedDib> dib;  // A metafile has none.
  // Instead of the image and the bitmap, for one that is too large to hold.
  std::shared_ptr<const BitmapBands> bands;

  bool IsMetafile() const { return kind == PictureKind::Cgm; }
};

// A failure has been reported; the path is only named in the message.
std::optional<LoadedPicture> LoadRaster(Host& host, std::string_view file, std::string_view path);
// Reads only the start of a bitmap that is too large to hold, and takes the file over; otherwise none.
std::optional<LoadedPicture> LoadBands(InputFile& file, std::string_view head);

// While the window has the focus the user is told; otherwise a beep must do, as a box would stand before another
// program.
void ReportBandFailure(Host& host, BandFailure failure, std::string_view path, bool focused);

}  // namespace vorn::picview
