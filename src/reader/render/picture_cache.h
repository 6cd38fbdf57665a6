// The pictures of frames and buttons, decoded once for as long as they are in use and their files do not change.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <QImage>

#include "lib/host.h"

namespace vorn::reader {

class PictureCache {
 public:
  explicit PictureCache(Host& host) : host_(host) {}

  // Null after a failure, which has been reported, and without a word for a file that is no raster picture.
  QImage Load(std::string_view name) { return Load(name, Use::Graphic); }
  // The same, but such a file is reported too.
  QImage LoadButtonBitmap(std::string_view name) { return Load(name, Use::Button); }
  // Forgets the pictures that were not asked for since the last call.
  void DropUnused();

 private:
  enum class Use { Graphic, Button };

  struct Entry {
    FileInfo file;
    QImage image;
    bool used = true;
  };

  QImage Load(std::string_view name, Use use);
  QImage Decode(std::string_view name, Use use);

  Host& host_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace vorn::reader
