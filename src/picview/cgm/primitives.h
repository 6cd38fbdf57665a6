// The elements that draw. One that lacks some of its points draws nothing.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "picview/cgm/interpretation.h"

namespace vorn::cgm {

void CgmPrimitive(Interpretation& run, int id, ParameterReader& in);

// Primitives whose parameters are not read at all.
bool IsLeftUndrawn(int id);
// Lines that are drawn a partition at a time, so that no more than one is held however long they are.
bool IsDrawnInParts(int id);
// From the first partition's parameters, then those that `nextPart` gives until it gives none. A point or pair of
// points that a partition breaks off is finished by the next.
void DrawInParts(Interpretation& run, int id, std::string_view first,
                 const std::function<std::optional<std::string_view>()>& nextPart);

}  // namespace vorn::cgm
