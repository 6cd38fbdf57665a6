// The list of a document's frame labels that the parser box offers.
#pragma once

#include <string>
#include <string_view>

namespace vorn::authoring {

// One line for each frame, in text order: its "#n" and its label as written. Malformed markup ends the list with a
// line that says where it stands.
std::string ListFrameLabels(std::string_view text);

}  // namespace vorn::authoring
