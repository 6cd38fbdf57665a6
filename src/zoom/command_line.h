// The command line of magnilens, which is also the text of page links, picture hot spots and history entries.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/geometry.h"
#include "platform/dos/file_system.h"

namespace vorn::zoom {

// The first view, in per cent of the page's width and height.
struct ViewRegion {
  static constexpr int kAll = 100;

  int xOffset = 0;
  int yOffset = 0;
  int xLength = 0;
  int yLength = 0;

  Rect OnPage(Size page) const;
  bool operator==(const ViewRegion&) const = default;
};

struct ZoomCommandLine {
  std::string file;  // As it was written: the host tells names apart by their case.
  std::optional<ViewRegion> region;
  bool valid = true;  // Of an invalid line only the file counts.
};

ZoomCommandLine ParseZoomCommandLine(std::string_view text);

// The command line for the program's arguments. The first is a name, which may be a host path; a single argument may
// also be a whole command line, as the suite's programs pass one.
std::string CommandLineOfArguments(const FileSystem& files, std::span<const std::string> arguments);

}  // namespace vorn::zoom
