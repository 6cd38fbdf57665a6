// Finding where a run of text leaves its line.
#pragma once

#include <string_view>

#include "platform/gui/font.h"

namespace vorn::reader {

// The characters that end a run in a composed frame, and in the source text of the editor.
constexpr std::string_view kRunStops = "\r\n\t&";
constexpr std::string_view kSourceRunStops = "\r\n";

struct LineBreak {
  size_t length = 0;     // Of the part that goes on this line; never 0 at the start of a line.
  bool wrapped = false;  // The line is full after it.
};

// Lines break behind blanks. A word wider than the line stays whole at the line's start. The text is not empty, and
// its first character belongs to the run whatever it is.
LineBreak FindLineBreak(const Font& font, std::string_view text, int width, bool atLineStart,
                        std::string_view runStops = kRunStops);

}  // namespace vorn::reader
