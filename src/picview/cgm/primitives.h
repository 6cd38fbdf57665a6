// The elements that draw. One that lacks some of its points draws nothing.
#pragma once

#include "picview/cgm/interpretation.h"

namespace vorn::cgm {

void CgmPrimitive(Interpretation& run, int id, ParameterReader& in);

}  // namespace vorn::cgm
