// Telling a picture's format from its first bytes.
#pragma once

#include <string_view>

#include "lib/picture/picture_kind.h"
#include "platform/dos/prompter.h"

namespace vorn {

PictureKind DetectPictureKind(std::string_view file);

// Tells the user in a box what the file holds; nothing for an unsupported one.
void ShowPictureKind(Prompter& boxes, std::string_view file);

}  // namespace vorn
