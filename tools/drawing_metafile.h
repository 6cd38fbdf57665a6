// A drawing as a Computer Graphics Metafile in the binary encoding (ISO 8632-3).
#pragma once

#include <string>

#include "tools/drawing.h"

namespace vorn::tools {

// Texts become stroke text. Hatching is not kept.
std::string MetafileBytes(const Drawing& drawing);

}  // namespace vorn::tools
