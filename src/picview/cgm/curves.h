// Circles, ellipses and their arcs.
#pragma once

#include "picview/cgm/interpretation.h"

namespace vorn::cgm {

enum class CircleMode { Circle, CentreArc, ClosedCentreArc, ThreePointArc, ClosedThreePointArc };
enum class EllipseMode { Ellipse, Arc, ClosedArc };

// A circle and a closed arc are filled.
void DrawCircularArc(Interpretation& run, ParameterReader& in, CircleMode mode);
// Never filled. Its geometry goes to the trace.
void DrawEllipticalArc(Interpretation& run, ParameterReader& in, EllipseMode mode);

}  // namespace vorn::cgm
