// The rectangles that a reader draws on the page of a picture file, their file, and the registry that names it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/host.h"
#include "lib/picture/page_view.h"

namespace vorn::zoom {

constexpr std::string_view kMarkerWarning = "Marker Warning";

// Finds or assigns the picture file's key in the registry, and gives the path of the marker file of that name.
Result<std::string> LocateMarkerFile(const Host& host, std::string_view pictureFilePath);

// Every change is saved at once, and whatever is refused or fails is reported. A save changes the file as it is
// then, under its lock, so that the markers that another reader of the picture saved meanwhile stay, and comes back
// with them.
class MarkerList {
 public:
  static constexpr size_t kMostMarkers = 15;

  // Reads the markers of the picture file.
  MarkerList(Host& host, std::string_view pictureFilePath);

  // In page pixels.
  std::span<const Rect> All() const { return markers_; }
  // The first that holds the window point.
  std::optional<size_t> HitTestMarker(const PageView& shown, Point point) const;

  // Tries again to find the marker file, which another program may have kept from being registered before.
  bool CheckRoomForMarker();
  void Add(const Rect& marker);
  void Delete(size_t index);
  void RemoveAll();
  // Tries once more to save a change that could not be saved.
  void Flush();

 private:
  void ReadMarkerFile();
  Status WriteMarkerFile();
  // Gives how many of the markers added were kept.
  Result<size_t> MergeIntoMarkerFile();
  void Save();

  Host& host_;
  std::string pictureFilePath_;
  Result<std::string> path_;
  std::vector<Rect> markers_;
  // The changes of this instance that are not saved yet: the markers that it added and those that it took out.
  std::vector<Rect> added_;
  std::vector<Rect> deleted_;
};

}  // namespace vorn::zoom
