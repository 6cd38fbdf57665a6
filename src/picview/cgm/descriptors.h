// The elements that frame and describe a picture. Parameters that have no effect are left unread.
#pragma once

#include "picview/cgm/interpretation.h"

namespace vorn::cgm {

void CgmDelimiter(Interpretation& run, int id);
void CgmMetafileDescriptor(Interpretation& run, int id, ParameterReader& in);
void CgmPictureDescriptor(Interpretation& run, int id, ParameterReader& in);
void CgmControl(Interpretation& run, int id, ParameterReader& in);
void CgmEscape(Interpretation& run, int id);
void CgmExternal(Interpretation& run, int id, ParameterReader& in);

}  // namespace vorn::cgm
