// Tries a changed document out before it is written, so that no change leaves a file that cannot be opened.
#pragma once

#include <string_view>

#include "reader/document/document.h"

namespace vorn::authoring {

// `changed` differs from the document's text in what took the place of the bytes [from, to). Gives its number of frames
// or, in words for the author, what would keep it from loading or end the program when a frame that the change affects
// is shown. Relative names resolve in the current directory.
Result<int> CheckChange(const Host& host, const reader::Document& document, std::string_view changed, size_t from,
                        size_t to);

}  // namespace vorn::authoring
