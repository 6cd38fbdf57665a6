// The loop that hands each element of a metafile to the handler of its class.
#pragma once

#include "picview/cgm/interpretation.h"
#include "picview/cgm/metafile_input.h"

namespace vorn::cgm {

// Until the end of the input, a NO-OP, an unknown class, an element too large to hold or a stop request.
void ReadCgmElements(Interpretation& run, MetafileInput& input);

}  // namespace vorn::cgm
