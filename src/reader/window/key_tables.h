// The keys that run commands.
#pragma once

#include <span>

#include "platform/gui/menus.h"
#include "reader/window/commands.h"

namespace vorn::reader {

using KeyTable = std::span<const KeyBinding<Command>>;

// While the panel shows bitmaps.
KeyTable FunctionAccel();
// While it shows labels, whose letters are then left free to run the buttons.
KeyTable Fnct2();
// In revisable mode.
KeyTable NoAccel();

}  // namespace vorn::reader
