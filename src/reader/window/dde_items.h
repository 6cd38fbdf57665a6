// What the items that a DDE client pokes do to the main window.
#pragma once

#include "reader/window/dde_conversations.h"

namespace vorn::reader {

class MainWindow;

// Negative while the window must not be driven, and for a frame with faulty markup. The argument is taken from the
// clipboard now, since the client may change it once it has its answer; the work is the answer's sequel.
DdeAnswer PokeItem(MainWindow& window, DdeItemCode item);

}  // namespace vorn::reader
