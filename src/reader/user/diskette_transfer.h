// Carrying a reader's private notes and bookmarks to another workstation on a diskette.
#pragma once

#include "reader/user/user_notes.h"

namespace vorn::reader {

// Both ask for the diskette first, and tell what was copied. They return false when the question was cancelled or a
// copy failed, so that the reader can try again, perhaps with another diskette or drive.
bool CopyFilesToDiskette(Host& host, const Identity& identity, char drive);
// A file on the hard disk is replaced only once it has been backed up. The notes are loaded anew.
bool CopyFilesFromDiskette(Host& host, const Identity& identity, char drive, UserNotes& notes);

}  // namespace vorn::reader
