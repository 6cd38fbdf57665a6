// A picture of any kind, ready to be drawn, and the loading of the raster kinds with the viewer's messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QImage>

#include "lib/host.h"
#include "lib/picture/packed_dib.h"
#include "lib/picture/picture_kind.h"

namespace vorn::picview {

struct LoadedPicture {
  PictureKind kind = PictureKind::Bitmap;
  QImage image;
  Size size;                     // In logical pixels; a metafile's image may have more.
  std::optional<PackedDib> dib;  // A metafile has none.

  bool IsMetafile() const { return kind == PictureKind::Cgm; }
};

// A failure has been reported; the path is only named in the message.
std::optional<LoadedPicture> LoadRaster(Host& host, std::string_view file, std::string_view path);

}  // namespace vorn::picview
