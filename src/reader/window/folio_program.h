// The document program from its start to its end.
#pragma once

#include <QMargins>
#include <QRect>

#include "reader/window/authoring_tools.h"

namespace vorn::reader {

// With authoring tools it is folio, and without them foliolite. Returns the exit code.
// Where the main window goes on a screen: all of it for the first instance. A later one leaves a corner of the first in
// sight and reaches to the screen's right and bottom edges.
QRect MainWindowPlace(const QRect& screen, bool firstInstance);
// The client area that puts the window with its frame at the place.
QRect ClientPlace(const QRect& place, const QMargins& frame);

int FolioMain(int argc, char** argv, const AuthoringFactory& makeAuthoring = {});

}  // namespace vorn::reader
