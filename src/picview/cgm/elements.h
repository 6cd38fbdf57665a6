// The loop that hands each element of a metafile to the handler of its class.
#pragma once

#include <string_view>

#include "picview/cgm/interpretation.h"

namespace vorn::cgm {

// Until the end of the bytes, a NO-OP, an unknown class or a stop request.
void ReadCgmElements(Interpretation& run, std::string_view bytes);

}  // namespace vorn::cgm
