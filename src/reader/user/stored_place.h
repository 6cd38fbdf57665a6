// The frames that bookmarks and notes name, and going to them through the drive map.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reader/document/navigator.h"
#include "reader/user/drive_map.h"

namespace vorn::reader {

// The widths of the fields that both kinds of record have, each with its NUL.
constexpr size_t kPathField = kLongestDocumentPath + 1;
constexpr size_t kLabelField = kLongestLabel + 1;
constexpr size_t kUserField = 9;

struct StoredPlace {
  std::string documentPath;
  std::string label;    // Empty when the frame has none.
  int frameNumber = 0;  // From 0.

  static StoredPlace OfCurrentFrame(const Viewing& viewing);

  // Documents are told apart by their file names alone, so that a copy in another directory counts as the same.
  bool InSameDocument(const StoredPlace& other) const;
  // By the frame's label when it has one, which survives the insertion of frames; else by its number.
  bool Names(const StoredPlace& frame) const;
  FrameReference Reference() const;
};

// A frame's label as a place keeps it: "Not Available" stands for none.
std::string LabelOrEmpty(std::string_view label);

class PlaceFollower {
 public:
  PlaceFollower(Host& host, Navigator& navigator, const DriveMap& driveMap)
      : host_(host), navigator_(navigator), driveMap_(driveMap) {}

  // With a history entry.
  Outcome Follow(StoredPlace place);

  // For a document that cannot be reached. While a place is being followed, asks once whether to reassign the drive
  // that it named, and gives that drive on Yes.
  std::optional<char> OfferDriveReassign(std::string_view unreachablePath);

 private:
  Host& host_;
  Navigator& navigator_;
  const DriveMap& driveMap_;
  std::optional<char> referencedDrive_;  // In upper case.
};

}  // namespace vorn::reader
