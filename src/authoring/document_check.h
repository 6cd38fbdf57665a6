// Tries a changed document out before it is written, so that no change leaves a file that cannot be opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/host.h"

namespace vorn::authoring {

struct DocumentFault {
  std::string message;
  std::optional<size_t> position = std::nullopt;  // In the text, when the fault has a place.
};

// What would keep the text from loading or end the program. Relative names resolve in the current directory.
std::optional<DocumentFault> FindDocumentFault(Host& host, std::string_view text);

}  // namespace vorn::authoring
