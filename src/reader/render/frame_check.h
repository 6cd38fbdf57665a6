// Tries a frame's markup out without painting it, for those who can still refuse the text.
#pragma once

#include <optional>
#include <string_view>

#include "lib/markup/markup_scanner.h"
#include "lib/markup/style_sheet.h"

namespace vorn::reader {

// The malformed markup, or the styled element too many, at which painting from `start` would end the program. Faults
// that depend on a condition or on the size of the window are not found.
std::optional<MarkupError> FindFrameFault(std::string_view text, size_t start, const StyleSheet& sheet);

}  // namespace vorn::reader
