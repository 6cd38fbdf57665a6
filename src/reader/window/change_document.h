// Choosing the document to read: at the start, and through the Change Document dialog.
#pragma once

#include <string>

#include <QWidget>

#include "reader/window/reader_state.h"

namespace vorn::reader {

// The reference from the command line or, when that is empty, the user's default document.
Outcome OpenStartDocument(ReaderState& state, const std::string& reference);

// The Open command. True when the previous document was chosen and opened.
bool ChangeDocument(QWidget* owner, ReaderState& state);

// Makes the current frame the one that "Previous Document" opens.
void SavePreviousDocument(ReaderState& state);

}  // namespace vorn::reader
