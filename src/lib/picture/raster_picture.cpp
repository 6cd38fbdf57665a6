/*
 * Chooses how much of a picture file to read, and hands the bytes to the loader for their kind.
 * The bitmap, PCX and Group 4 paths read the header first and the pixels after it, and turn an
 * error into the step at which it arose. The too-large error becomes Size at whichever step it
 * occurs, so that callers can tell it from a malformed file.
 */
#include "lib/picture/raster_picture.h"

#include "lib/picture/bitmap_file.h"
#include "lib/picture/g4_picture.h"
#include "lib/picture/kind_detection.h"
#include "lib/picture/pcx_reader.h"

namespace vorn {
namespace {

RasterPicture Failed(LoadStep step) { return {.failedStep = step}; }
RasterPicture Failed(LoadStep step, const Error& error) {
  return Failed(IsTooLargeToShow(error) ? LoadStep::Size : step);
}

RasterPicture Loaded(Result<PackedDib> dib) {
  return dib ? RasterPicture{.dib = *std::move(dib)} : Failed(LoadStep::Data, dib.Failure());
}

RasterPicture LoadBitmapPicture(std::string_view file) {
  Result<PictureStart> start = ReadDibHeader(file);
  if (!start) return Failed(LoadStep::Header, start.Failure());
  if (CreateDibPalette(start->dib).empty()) return Failed(LoadStep::Palette);
  // Taken before the move below, after which start may no longer hold the header.
  const bool compressed = start->dib.header.compression != DibCompression::None;
  RasterPicture picture = Loaded(LoadDib(*std::move(start)));
  picture.compressed = compressed;
  return picture;
}

RasterPicture LoadPcxPicture(Prompter& boxes, std::string_view file) {
  Result<PackedDib> header = ReadPcxDibHeader(boxes, file);
  if (!header) return Failed(LoadStep::Header, header.Failure());
  // A PCX layout that cannot be loaded comes this far without colours and stops here.
  if (CreateDibPalette(*header).empty()) return Failed(LoadStep::Palette);
  return Loaded(LoadPcx(boxes, file, *std::move(header)));
}

RasterPicture LoadG4Picture(Prompter& boxes, std::string_view file, PictureKind kind) {
  const Result<G4Image> image = ReadG4Header(file, kind);
  return image ? Loaded(LoadG4(boxes, *image)) : Failed(LoadStep::Header, image.Failure());
}

}  // namespace

Result<std::string> ReadRasterBytes(const InputFile& file, std::string_view head) {
  const bool bitmap = DetectPictureKind(head) == PictureKind::Bitmap;
  const std::optional<uint64_t> counted = bitmap ? CountedDibBytes(head) : std::nullopt;
  // The loader tells a picture too large to show by its header, and one whose file holds far less than its header
  // claims by the size of its file, so neither needs more than the start. What could not be held is not read.
  const Result<PictureStart> start = ReadDibHeader(head);
  const bool tooLarge = bitmap && !start && IsTooLargeToShow(start.Failure());
  // The start goes back as a success, so that the loader finds the same header and reports the
  // failure itself.
  if (tooLarge || (counted && !CouldFileHold(*counted, file.Size()))) return std::string(head);
  if (counted && !IsPlausiblePixelSize(*counted, *counted)) return TooLargeToShow();
  // With 5000 bytes counted in a file of 9000, just the first 5000 are read.
  Result<std::string> bytes = counted && *counted < file.Size() ? file.Read(0, *counted) : file.ReadAll();
  if (!bytes && bytes.Failure().code == std::errc::file_too_large) return TooLargeToShow();
  return bytes;
}

RasterPicture LoadRasterPicture(Prompter& boxes, std::string_view file) {
  const PictureKind kind = DetectPictureKind(file);
  // This stays for a metafile or an unsupported kind, for which none of the branches runs.
  RasterPicture picture = Failed(LoadStep::Kind);
  if (kind == PictureKind::Bitmap) picture = LoadBitmapPicture(file);
  if (kind == PictureKind::Pcx) picture = LoadPcxPicture(boxes, file);
  if (IsGroup4(kind)) picture = LoadG4Picture(boxes, file, kind);
  // Set last, since each branch replaces the whole picture, its kind included.
  picture.kind = kind;
  return picture;
}

}  // namespace vorn
