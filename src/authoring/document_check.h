// Tries a changed document out before it is written, so that no change leaves a file that cannot be opened.
#pragma once

#include <string_view>

#include "lib/host.h"

namespace vorn::authoring {

// The number of frames; or, in words for the author, what would keep the text from loading, or end the program when a
// frame with some of the bytes [from, to) is shown. Relative names resolve in the current directory.
Result<int> CheckDocument(const Host& host, std::string_view text, size_t from, size_t to);

}  // namespace vorn::authoring
