// Loading a raster picture of whatever kind from its file's bytes.
#pragma once

#include <optional>
#include <string_view>

#include "lib/picture/packed_dib.h"
#include "lib/picture/picture_kind.h"
#include "platform/dos/host_file.h"
#include "platform/dos/prompter.h"

namespace vorn {

// The programs raise a different message for each.
enum class LoadStep {
  Kind,  // A metafile or an unsupported kind.
  Header,
  Palette,  // Neither a colour table nor 24 bits per pixel.
  Data,
  Size,  // Well formed, but too large to show.
};

struct RasterPicture {
  PictureKind kind = PictureKind::Cgm;
  std::optional<PackedDib> dib;
  LoadStep failedStep = LoadStep::Kind;  // Tells only when there is no bitmap.
  bool compressed = false;               // A Windows bitmap whose header names a compression.
};

// Of a bitmap only what its header counts, which may be far less than its file; of other kinds the whole file. A file
// too large to read gives TooLargeToShow.
Result<std::string> ReadRasterBytes(const InputFile& file, std::string_view head);

// The boxes are those of the PCX and Group 4 loaders; the failure itself is the caller's to report.
RasterPicture LoadRasterPicture(Prompter& boxes, std::string_view file);

}  // namespace vorn
