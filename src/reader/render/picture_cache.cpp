/*
 * Reads and decodes pictures by name and keeps each good image with the file information it was
 * made from. A later Load returns the kept image while that information is unchanged. Failures are
 * not kept, so the next request tries again, and DropUnused clears out what has gone unrequested.
 */
#include "reader/render/picture_cache.h"

#include <new>

#include "lib/picture/kind_detection.h"
#include "lib/picture/raster_picture.h"
#include "lib/ui/dib_image.h"
#include "reader/render/report_places.h"

namespace vorn::reader {
namespace {

std::string_view DataFailureCode(PictureKind kind) {
  return kind == PictureKind::Bitmap ? "G0002" : kind == PictureKind::Pcx ? "G0008" : "G0009";
}

}  // namespace

QImage PictureCache::Load(std::string_view name, Use use) {
  const std::optional<FileInfo> file = host_.Files().Info(name);
  // Without file information the comparison fails even for a known name, so Decode runs and meets
  // the error itself.
  if (const auto known = entries_.find(name); known != entries_.end() && known->second.file == file) {
    known->second.used = true;
    return known->second.image;
  }
  QImage image = Decode(name, use);
  // The information was read before decoding. If the file changes in between, the next Load sees a
  // difference and decodes again.
  if (file && !image.isNull()) entries_[std::string(name)] = {*file, image};
  return image;
}

// Memory that runs out costs only this picture.
QImage PictureCache::Decode(std::string_view name, Use use) try {
  const Result<InputFile> file = host_.Files().Open(name);
  const Result<std::string> head = file ? file->Read(0, kPictureHeadBytes) : file.Failure();
  // Each step passes on the failure of the one before, so the checks below cover opening and
  // reading alike.
  const Result<std::string> bytes = head ? ReadRasterBytes(*file, *head) : head.Failure();
  if (!bytes && IsTooLargeToShow(bytes.Failure())) {
    host_.ShowCodedMessage("G0012", name);
    return {};
  }
  if (!bytes) {
    host_.ShowCodedMessage("F0004", name);
    return {};
  }
  const RasterPicture picture = LoadRasterPicture(host_.Boxes(), *bytes);
  if (picture.dib) return BitmapFromDib(*picture.dib);
  if (picture.failedStep == LoadStep::Kind && use == Use::Graphic) return {};
  const int place = use == Use::Graphic ? kPictureReport : kButtonReport;
  switch (picture.failedStep) {
    case LoadStep::Kind:
    case LoadStep::Header: host_.ShowCodedMessage("G0004", name); break;
    case LoadStep::Palette: host_.ShowCodedMessage("G0003", place); break;
    case LoadStep::Data: host_.ShowCodedMessage(DataFailureCode(picture.kind), place); break;
    case LoadStep::Size: host_.ShowCodedMessage("G0012", name); break;
  }
  return {};
} catch (const std::bad_alloc&) {
  host_.ShowCodedMessage("D0001");
  return {};
}

void PictureCache::DropUnused() {
  // Erasing comes before the marks are cleared; the other way round would drop every picture. A
  // picture loaded once survives the next call and goes at the one after.
  std::erase_if(entries_, [](const auto& named) { return !named.second.used; });
  for (auto& [name, entry] : entries_) entry.used = false;
}

}  // namespace vorn::reader
