// The dialog in which notes are written, changed, removed, listed, printed and followed.
#pragma once

#include <optional>

#include <QWidget>

#include "reader/user/user_notes.h"

namespace vorn::reader {

// Gives the place of the note that the reader wants to go to, if any.
std::optional<StoredPlace> OpenNotesDialog(QWidget* owner, Prompter& boxes, UserNotes& notes, const Viewing& viewing);

}  // namespace vorn::reader
