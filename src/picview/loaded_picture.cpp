/*
 * Turns file contents into a LoadedPicture, either as a whole image with its bitmap or as bands
 * that are read while drawing. LoadRaster reports its own failures, choosing the message by the
 * step that failed, whereas LoadBands returns nothing without a message. ReportBandFailure serves
 * later, when drawing from bands goes wrong.
 */
#include "picview/loaded_picture.h"

#include <QApplication>

#include "lib/picture/raster_picture.h"
#include "lib/ui/dib_image.h"

namespace vorn::picview {
namespace {

void ReportUnusableData(Host& host, const RasterPicture& raster, std::string_view path) {
  if (raster.kind != PictureKind::Bitmap) {
    host.Boxes().Tell(raster.kind == PictureKind::Pcx ? "Load_PCX failed" : "Load_G4 failed", "");
  } else if (raster.compressed) {
    host.ShowCodedMessage("G0007", "");
  } else {
    host.ShowCodedMessage("G0004", path);  // The header claims what the file cannot hold.
  }
}

void ReportFailure(Host& host, const RasterPicture& raster, std::string_view path) {
  switch (raster.failedStep) {
    case LoadStep::Kind: host.Boxes().Tell("Unrecognized Image Type", ""); break;
    case LoadStep::Header: host.ShowCodedMessage("G0004", path); break;
    case LoadStep::Palette: host.ShowCodedMessage("G0003", ""); break;
    case LoadStep::Data: ReportUnusableData(host, raster, path); break;
    case LoadStep::Size:
      // Without compression it would be shown from its file.
      if (raster.compressed) {
        host.ShowCodedMessage("G0007", "");
      } else {
        host.ShowCodedMessage("G0012", path);
      }
      break;
  }
}

}  // namespace

std::optional<LoadedPicture> LoadRaster(Host& host, std::string_view file, std::string_view path) {
  RasterPicture raster = LoadRasterPicture(host.Boxes(), file);
  if (!raster.dib) {
    ReportFailure(host, raster, path);
    return std::nullopt;
  }
  QImage image = BitmapFromDib(*raster.dib);
  if (image.isNull()) {
    host.ShowCodedMessage("D0001");
    return std::nullopt;
  }
  // Taken before the bitmap is moved into the result on the next line, after which raster.dib no
  // longer holds its contents.
  const Size size = raster.dib->Extent();
  return LoadedPicture{raster.kind, std::move(image), size, std::move(raster.dib)};
}

std::optional<LoadedPicture> LoadBands(InputFile& file, std::string_view head) {
  std::optional<BitmapBands> bands = BitmapBands::Open(file, head);
  if (!bands) return std::nullopt;
  const Size size = bands->Extent();
  // The kind stays Bitmap, and image and dib stay empty, so drawing code has to look at bands
  // first. Shared ownership lets PictureCanvas remember which bands it has already reported on
  // without keeping them alive.
  return LoadedPicture{.size = size, .bands = std::make_shared<const BitmapBands>(*std::move(bands))};
}

void ReportBandFailure(Host& host, BandFailure failure, std::string_view path, bool focused) {
  if (failure == BandFailure::Unread) {
    host.ShowCodedMessage("D0002", path);
  } else if (focused) {
    host.ShowCodedMessage("D0001");
  } else {
    QApplication::beep();
  }
}

}  // namespace vorn::picview
