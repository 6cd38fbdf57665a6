// The elements that set how later primitives look.
#pragma once

#include "picview/cgm/interpretation.h"

namespace vorn::cgm {

void CgmAttribute(Interpretation& run, int id, ParameterReader& in);

}  // namespace vorn::cgm
