// The text primitives, drawn in the string font or with the pen from a stroke font.
#pragma once

#include "picview/cgm/interpretation.h"

namespace vorn::cgm {

void ReadFontList(Interpretation& run, ParameterReader& in);
// Only while the text precision is that of strings.
void MakeStringFont(Interpretation& run);

void DrawText(Interpretation& run, ParameterReader& in);
// Always stroked, and not fitted to its box.
void DrawRestrictedText(Interpretation& run, ParameterReader& in);
// Goes on where the last text ended; without one it draws nothing.
void DrawAppendedText(Interpretation& run, ParameterReader& in);

}  // namespace vorn::cgm
