// Picture files (.pic): the name of a picture, and the hot spots that lie on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lib/host.h"
#include "lib/picture/picture_hot_spot.h"
#include "platform/dos/ascii.h"

namespace vorn {

constexpr bool IsPictureFileName(std::string_view name) { return EndsWithNoCase(name, ".PIC"); }

struct PictureFileHeader {
  static constexpr size_t kSize = 256;
  static constexpr size_t kLongestName = 128;
  static constexpr size_t kLongestTitle = 39;

  std::string pictureName;
  // The viewer's window: its outer corner on the screen and the size of its client area.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string title;
  bool noStrokeText = false;
  bool scaleToWindow = false;
  // Of no use to us, and written back as they were read.
  uint8_t otherFlags = 0;
  std::array<uint8_t, 69> unused{};

  bool operator==(const PictureFileHeader&) const = default;
};

struct PictureFile {
  static constexpr size_t kMostHotSpots = 104;

  PictureFileHeader header;
  std::vector<PictureHotSpot> hotSpots;
  std::string nextPageText;
  std::string previousPageText;

  bool operator==(const PictureFile&) const = default;

  // Takes both forms; the older kinds keep their numbers. The path is only named in the error.
  static Result<PictureFile> Read(std::string_view bytes, std::string_view path);
  // Always in the current form.
  std::string Bytes() const;
  // Replaces the file in one step. The error is the text to show.
  Status Write(const FileSystem& files, std::string_view path) const;
};

// A failure has been reported, and its text is in the host's message buffer.
std::optional<PictureFile> ReadPictureFile(Host& host, std::string_view path);

}  // namespace vorn
