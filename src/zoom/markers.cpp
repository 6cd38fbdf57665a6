#include "zoom/markers.h"

#include "lib/paths.h"
#include "lib/picture/picture_hot_spot.h"
#include "platform/dos/bytes.h"

namespace vorn::zoom {
namespace {

constexpr std::string_view kMagic = "MKR1";
constexpr std::string_view kRegistrySection = "Markers";
constexpr int kRegistryKeys = 1000;

}  // namespace

Result<std::string> LocateMarkerFile(const Host& host, std::string_view pictureFilePath) {
  const std::string registryPath = host.InstallPath("etc/vorn.ini");
  const Profile registry = host.Files().OpenProfile(registryPath, kSharedFile);
  const std::string path = NormalizePath(host.Files().FullPath(pictureFilePath));
  for (int number = 0; number < kRegistryKeys; ++number) {
    const std::string key = Format("MKR%04d", number);
    const Result<std::string> owner = registry.Claim(kRegistrySection, key, path);
    if (!owner) return Error{Format("%ls cannot be written: %ls", registryPath, owner.Failure().message)};
    if (*owner == path) return host.InstallPath("etc/" + key);
  }
  return Error{Format("The section [%ls] of %ls is full.", kRegistrySection, registryPath)};
}

MarkerList::MarkerList(Host& host, std::string_view pictureFilePath)
    : host_(host), path_(LocateMarkerFile(host, pictureFilePath)) {
  if (path_) ReadMarkerFile();
}

void MarkerList::ReadMarkerFile() {
  const std::string bytes = host_.Files().Read(*path_, Links::Refuse).ValueOr("");
  ByteReader in(bytes);
  if (in.Bytes(kMagic.size()) != kMagic) return;
  while (markers_.size() < kMostMarkers) {
    const Rect marker{in.I16(), in.I16(), in.I16(), in.I16()};
    if (!in.Ok()) return;
    markers_.push_back(marker);
  }
}

Status MarkerList::WriteMarkerFile() const {
  if (markers_.empty()) return host_.Files().Remove(*path_);
  ByteWriter out;
  out.Bytes(kMagic);
  for (const Rect& marker : markers_) {
    for (const int edge : {marker.left, marker.top, marker.right, marker.bottom}) WriteCoordinate(out, edge);
  }
  return host_.Files().Replace(*path_, out.Data(), std::nullopt, kSharedFile);
}

std::optional<size_t> MarkerList::HitTestMarker(const PageView& shown, Point point) const {
  for (size_t i = 0; i < markers_.size(); ++i) {
    if (shown.ToWindow(markers_[i]).Touches(point)) return i;
  }
  return std::nullopt;
}

bool MarkerList::CheckRoomForMarker() const {
  if (path_ && markers_.size() < kMostMarkers) return true;
  host_.Boxes().Tell(path_ ? Format("A page holds at most %d markers.\nDelete one first.", kMostMarkers)
                           : "Markers cannot be kept for this picture file.\n" + path_.Failure().message,
                     kMarkerWarning, Icon::Exclamation);
  return false;
}

void MarkerList::Add(const Rect& marker) {
  if (!CheckRoomForMarker()) return;
  markers_.push_back(marker);
  Save();
}

void MarkerList::Delete(size_t index) {
  markers_.erase(markers_.begin() + static_cast<std::ptrdiff_t>(index));
  Save();
}

void MarkerList::RemoveAll() {
  if (markers_.empty()) return;
  markers_.clear();
  Save();
}

void MarkerList::Flush() {
  if (unsaved_) Save();
}

void MarkerList::Save() {
  const Status written = WriteMarkerFile();
  unsaved_ = !written;
  if (written) return;
  host_.Boxes().Tell(Format("The markers cannot be saved in %ls:\n%ls", *path_, written.Failure().message),
                     kMarkerWarning, Icon::Exclamation);
}

}  // namespace vorn::zoom
