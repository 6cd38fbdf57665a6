// The tools that work on a reader's own files, as the main window calls them.
#pragma once

#include <QWidget>

#include "reader/user/user_notes.h"
#include "reader/window/commands.h"

namespace vorn::reader {

class UserTools {
 public:
  // Follows the identity through the login. The owner owns the dialogs.
  UserTools(QWidget* owner, Host& host, const Identity& identity, Viewing& viewing, Navigator& navigator);

  // The drive map and the notes, once the identity is known.
  void LoadUserFiles();
  bool FrameHasNote() const { return notes_.FrameHasNote(); }

  // False when the command is none of these tools'. The note mark may have changed afterwards.
  bool RunCommand(Command command);

  // Does nothing before the login.
  void SaveHistory();
  // Asks whether to restore the saved history list, and empties the list on No.
  void OfferSavedHistory();
  // Offers to reassign the drive when a bookmark or a note led to the document.
  void DocumentUnreachable(std::string_view path);

 private:
  void Follow(const std::optional<StoredPlace>& place);

  QWidget* owner_;
  Host& host_;
  const Identity& identity_;
  Viewing& viewing_;
  Navigator& navigator_;
  DriveMap driveMap_;
  PlaceFollower follower_;
  UserNotes notes_;
};

}  // namespace vorn::reader
