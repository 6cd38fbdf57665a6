// Carrying a reader's private notes and bookmarks to another workstation on a diskette.
#pragma once

#include "reader/user/user_notes.h"

namespace vorn::reader {

// Both ask for the diskette first, and return false when that is cancelled. Otherwise they tell what was copied.
bool CopyFilesToDiskette(Host& host, const Identity& identity, char drive);
// A file on the hard disk is replaced only once it has been backed up. The notes are loaded anew.
bool CopyFilesFromDiskette(Host& host, const Identity& identity, char drive, UserNotes& notes);

}  // namespace vorn::reader
