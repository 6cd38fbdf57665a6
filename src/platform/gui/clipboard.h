// Text on the desktop's clipboard. Lines end in CR LF on our side.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

std::optional<std::string> ClipboardText();
// Whether ClipboardText gives '?' for characters that our code page lacks.
bool ClipboardHoldsForeignCharacters();
// The suite's programs get back exactly these bytes, whatever their line ends.
void SetClipboardText(std::string_view text);

}  // namespace vorn
