// Expansion of files packed in the "SZDD" form of LZ compression.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/result.h"

namespace vorn {

// The expanded content; anything that is not compressed comes back as it is.
Result<std::string> ExpandLz(std::string_view file);

}  // namespace vorn
