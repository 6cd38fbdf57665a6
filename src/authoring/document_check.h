// Tries a changed document out before it is written, so that no change leaves a file that cannot be opened.
#pragma once

#include <string_view>
#include <vector>

#include "lib/host.h"

namespace vorn::authoring {

// Where its frames start; or, in words for the author, what would keep the text from loading, or end the program when a
// frame with some of the bytes [from, to) is shown. Relative names resolve in the current directory.
Result<std::vector<size_t>> CheckDocument(const Host& host, std::string_view text, size_t from, size_t to);

}  // namespace vorn::authoring
