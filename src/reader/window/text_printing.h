// Printing a frame's text laid out for the paper instead of copied from the screen. No command leads here at present.
#pragma once

#include "reader/window/text_window.h"

namespace vorn::reader {

// On the printer that [windows] device of win.ini names as "device,driver,port". A port may be a PDF file.
void PrintTextProc(ReaderState& state, TextWindow& text);

}  // namespace vorn::reader
