#include "zoom/markers.h"

#include <algorithm>

#include "lib/picture/picture_hot_spot.h"
#include "lib/text.h"
#include "platform/dos/bytes.h"

namespace vorn::zoom {
namespace {

constexpr std::string_view kMagic = "MKR1";
constexpr std::string_view kRegistrySection = "Markers";
constexpr int kRegistryKeys = 1000;

// At most kMostMarkers; a partial record at the end is left out.
std::vector<Rect> MarkersOf(std::string_view bytes) {
  std::vector<Rect> markers;
  ByteReader in(bytes);
  if (in.Bytes(kMagic.size()) != kMagic) return markers;
  while (markers.size() < MarkerList::kMostMarkers) {
    const Rect marker{in.I16(), in.I16(), in.I16(), in.I16()};
    if (!in.Ok()) break;
    markers.push_back(marker);
  }
  return markers;
}

std::string MarkerFileBytes(std::span<const Rect> markers) {
  ByteWriter out;
  out.Bytes(kMagic);
  for (const Rect& marker : markers) {
    for (const int edge : {marker.left, marker.top, marker.right, marker.bottom}) WriteCoordinate(out, edge);
  }
  return out.Data();
}

std::string NoRoom() { return Format("A page holds at most %d markers.\nDelete one first.", MarkerList::kMostMarkers); }

// Takes out the first marker equal to the one given; gives whether there was one.
bool TakeOut(std::vector<Rect>& markers, const Rect& marker) {
  const auto found = std::ranges::find(markers, marker);
  if (found == markers.end()) return false;
  markers.erase(found);
  return true;
}

}  // namespace

// A key holds the picture file's path as the host spells it. One written in another case, as older registries hold
// every path in lower case, is the picture's key only while it leads to the same file: beside `A.pic`, a key of
// `a.pic` is the other picture's. So is one that another reader's drives wrote for the same file.
Result<std::string> LocateMarkerFile(const Host& host, std::string_view pictureFilePath) {
  const FileSystem& files = host.Files();
  const std::string registryPath = host.InstallPath("etc/vorn.ini");
  const Profile registry = files.OpenProfile(registryPath, kSharedFile);
  const std::string path = files.SpelledPath(pictureFilePath);
  const Result<HostPath> pictureFile = files.ToHost(path);
  const auto samePicture = [&](const std::string& held) {
    const Result<HostPath> heldFile = files.ToHost(held);
    if (!heldFile || !pictureFile) return false;
    if (CompareNoCase(held, path) == 0) return *heldFile == *pictureFile;
    // Another reader's drives may name the same file otherwise, and its markers are this reader's too.
    std::error_code unknown;
    return std::filesystem::equivalent(*heldFile, *pictureFile, unknown);
  };
  std::optional<std::string> otherName;
  for (int number = 0; number < kRegistryKeys; ++number) {
    const std::string key = Format("MKR%04d", number);
    std::string held = registry.Get(kRegistrySection, key);
    if (held.empty()) {
      if (otherName) return host.InstallPath("etc/" + *otherName);
      const Result<std::string> owner = registry.Claim(kRegistrySection, key, path);
      if (!owner) return Error{Format("%ls cannot be written: %ls", registryPath, owner.Failure().message)};
      held = *owner;
    }
    if (held == path) return host.InstallPath("etc/" + key);
    if (!otherName && samePicture(held)) otherName = key;
  }
  if (otherName) return host.InstallPath("etc/" + *otherName);
  return Error{Format("The section [%ls] of %ls is full.", kRegistrySection, registryPath)};
}

MarkerList::MarkerList(Host& host, std::string_view pictureFilePath)
    : host_(host), pictureFilePath_(pictureFilePath), path_(LocateMarkerFile(host, pictureFilePath)) {
  if (path_) ReadMarkerFile();
}

void MarkerList::ReadMarkerFile() { markers_ = MarkersOf(host_.Files().Read(*path_, Links::Refuse).ValueOr("")); }

Status MarkerList::WriteMarkerFile() {
  const size_t adding = added_.size();
  const Result<size_t> kept = MergeIntoMarkerFile();
  if (!kept) return kept.Failure();
  // Once the lock is let go: the reader may take time over the box, another reader's save none.
  if (*kept < adding) host_.Boxes().Tell(NoRoom(), kMarkerWarning, Icon::Exclamation);
  return {};
}

Result<size_t> MarkerList::MergeIntoMarkerFile() {
  const Result<HostPath> file = host_.Files().ToHost(*path_);
  if (!file) return file.Failure();
  const FolderLock lock(*file);
  if (Status held = lock.Held(); !held) return held.Failure();
  const Result<std::string> stored = host_.Files().Read(*path_, Links::Refuse);
  if (!stored && !stored.Failure().IsNotFound()) return stored.Failure();
  // Each marker that this instance took out is taken out once; one that another reader took out first stays out.
  std::vector<Rect> markers = MarkersOf(stored ? *stored : "");
  for (const Rect& marker : deleted_) TakeOut(markers, marker);
  const size_t room = kMostMarkers - std::min(markers.size(), kMostMarkers);
  const size_t kept = std::min(room, added_.size());
  markers.insert(markers.end(), added_.begin(), added_.begin() + static_cast<std::ptrdiff_t>(kept));
  Status written = markers.empty() ? host_.Files().Remove(*path_) : Status();
  // In a sticky folder only its owner may delete another reader's file, which is then left without markers.
  const bool removalRefused = !written && written.Failure().code == std::errc::operation_not_permitted;
  if (!markers.empty() || removalRefused) {
    written = host_.Files().Replace(*path_, MarkerFileBytes(markers), std::nullopt, kSharedFile);
  }
  if (!written) return written.Failure();
  markers_ = std::move(markers);
  added_.clear();
  deleted_.clear();
  return kept;
}

std::optional<size_t> MarkerList::HitTestMarker(const PageView& shown, Point point) const {
  for (size_t i = 0; i < markers_.size(); ++i) {
    if (shown.ToWindow(markers_[i]).Touches(point)) return i;
  }
  return std::nullopt;
}

bool MarkerList::CheckRoomForMarker() {
  if (!path_) {
    path_ = LocateMarkerFile(host_, pictureFilePath_);
    if (path_) ReadMarkerFile();
  }
  if (path_ && markers_.size() < kMostMarkers) return true;
  host_.Boxes().Tell(path_ ? NoRoom() : "Markers cannot be kept for this picture file.\n" + path_.Failure().message,
                     kMarkerWarning, Icon::Exclamation);
  return false;
}

void MarkerList::Add(const Rect& marker) {
  if (!CheckRoomForMarker()) return;
  markers_.push_back(marker);
  added_.push_back(marker);
  Save();
}

void MarkerList::Delete(size_t index) {
  if (index >= markers_.size()) return;
  const Rect marker = markers_[index];
  markers_.erase(markers_.begin() + static_cast<std::ptrdiff_t>(index));
  // One that was never saved is only not added.
  if (!TakeOut(added_, marker)) deleted_.push_back(marker);
  Save();
}

void MarkerList::RemoveAll() {
  if (markers_.empty()) return;
  // Those that this reader sees: the markers that another one added since stay.
  for (const Rect& marker : std::exchange(markers_, {})) {
    if (!TakeOut(added_, marker)) deleted_.push_back(marker);
  }
  Save();
}

void MarkerList::Flush() {
  if (!added_.empty() || !deleted_.empty()) Save();
}

void MarkerList::Save() {
  const Status written = WriteMarkerFile();
  if (written) return;
  host_.Boxes().Tell(Format("The markers cannot be saved in %ls:\n%ls", *path_, written.Failure().message),
                     kMarkerWarning, Icon::Exclamation);
}

}  // namespace vorn::zoom
