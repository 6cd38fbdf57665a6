/*
 * Opens a dialog for each of the reader's tools and carries out what comes back from it. The
 * bookmark and note dialogs may return a stored place, which goes through Follow to the place
 * follower and on to the navigator. The drive map and the notes are shared by the dialogs, and
 * LoadUserFiles must have filled them before the tools are used.
 */
#include "reader/window/user_tools.h"

#include "platform/gui/pointer.h"
#include "reader/user/history_file.h"
#include "reader/window/bookmark_dialogs.h"
#include "reader/window/diskette_dialog.h"
#include "reader/window/drive_reassign_dialog.h"
#include "reader/window/history_dialog.h"
#include "reader/window/notes_dialog.h"
#include "reader/window/report_dialog.h"

namespace vorn::reader {

// Members are built in the order of their declaration, so driveMap_ has to stay declared ahead of
// follower_, which takes it here.
UserTools::UserTools(QWidget* owner, Host& host, const Identity& identity, Viewing& viewing, Navigator& navigator)
    : owner_(owner),
      host_(host),
      identity_(identity),
      viewing_(viewing),
      navigator_(navigator),
      follower_(host, navigator, driveMap_),
      notes_(host, identity, viewing) {}

// A drive map that fails to load is reported, and the notes are loaded all the same.
void UserTools::LoadUserFiles() {
  if (!driveMap_.LoadDriveMap(host_, identity_)) host_.Boxes().Tell("Problem loading drive reassignments", "");
  notes_.LoadUserNotes();
}

// True means that the command belongs here, even if the user cancelled the dialog.
bool UserTools::RunCommand(Command command) {
  using enum Command;
  switch (command) {
    case HistoryList: OpenHistoryDialog(owner_, viewing_, navigator_); break;
    case Bookmark: Follow(OpenBookmarksDialog(owner_, host_, identity_, viewing_)); break;
    case WriteNote: Follow(OpenNotesDialog(owner_, host_.Boxes(), notes_, viewing_)); break;
    case ReportErrors: OpenReportDialog(owner_, ProblemLog(host_, identity_, viewing_, navigator_.Ring())); break;
    case CopyToDiskette: OpenDriveCopyDialog(owner_, host_, identity_, notes_, CopyDirection::ToDiskette); break;
    case CopyFromDiskette: OpenDriveCopyDialog(owner_, host_, identity_, notes_, CopyDirection::FromDiskette); break;
    case ReassignDrives: OpenDriveReassignDialog(owner_, host_, identity_, driveMap_); break;
    default: return false;
  }
  return true;
}

// An empty place means that nothing was chosen. The hourglass lasts until the follower returns.
void UserTools::Follow(const std::optional<StoredPlace>& place) {
  if (!place) return;
  const Hourglass hourglass;
  follower_.Follow(*place);
}

void UserTools::SaveHistory() {
  if (identity_.LoggedIn()) SaveHistoryFile(host_, identity_, navigator_.Ring());
}

// Yes fills the navigator's ring from the file; No clears it through the navigator.
void UserTools::OfferSavedHistory() {
  if (host_.Boxes().Confirm("Restore previous history list?", "Program state")) {
    LoadHistoryFile(host_, identity_, navigator_.Ring());
  } else {
    navigator_.ClearHistory();
  }
}

void UserTools::DocumentUnreachable(std::string_view path) {
  if (const std::optional<char> drive = follower_.OfferDriveReassign(path)) {
    OpenDriveReassignDialog(owner_, host_, identity_, driveMap_, drive);
  }
}

}  // namespace vorn::reader
