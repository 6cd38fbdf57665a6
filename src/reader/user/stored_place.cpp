#include "reader/user/stored_place.h"

#include "platform/dos/ascii.h"
#include "platform/dos/dos_path.h"

namespace vorn::reader {

std::string LabelOrEmpty(std::string_view label) { return std::string(label == kNotAvailable ? "" : label); }

StoredPlace StoredPlace::OfCurrentFrame(const Viewing& viewing) {
  const Frame& frame = viewing.CurrentFrame();
  return {viewing.DocumentPath(), LabelOrEmpty(frame.GetFrameLabel()), frame.number};
}

bool StoredPlace::InSameDocument(const StoredPlace& other) const {
  return EqualNoCase(FileNameOf(documentPath), FileNameOf(other.documentPath));
}

bool StoredPlace::Names(const StoredPlace& frame) const {
  return (frame.label.empty() ? frameNumber == frame.frameNumber : EqualNoCase(label, frame.label)) &&
         InSameDocument(frame);
}

FrameReference StoredPlace::Reference() const {
  return {documentPath, label.empty() ? Format("#%d", frameNumber + 1) : label};
}

Outcome PlaceFollower::Follow(StoredPlace place) {
  if (HasDrive(place.documentPath)) {
    char& drive = place.documentPath.front();
    referencedDrive_ = UpperCase(drive);
    drive = driveMap_.MapDriveLetter(drive);
  }
  const Outcome outcome = navigator_.WithHistory([&] { return navigator_.ShowReference(place.Reference()); });
  referencedDrive_.reset();
  return outcome;
}

std::optional<char> PlaceFollower::OfferDriveReassign(std::string_view unreachablePath) {
  const std::optional<char> referenced = std::exchange(referencedDrive_, std::nullopt);
  if (!referenced || !IsLetter(*referenced) || !HasDrive(unreachablePath)) return std::nullopt;
  std::string question = Format("Reassign drive %c: ?", *referenced);
  if (const char tried = UpperCase(unreachablePath.front()); tried != referenced) {
    question.insert(0, Format("Actual reference is to drive %c:,\r\nwhich has been reassigned to drive %c:.\r\n\r\n",
                              *referenced, tried));
  }
  return host_.Boxes().Confirm(question, "") ? referenced : std::nullopt;
}

}  // namespace vorn::reader
