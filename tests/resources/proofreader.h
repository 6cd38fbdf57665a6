// Finds what a reader would stumble over in a document: bad markup, dead links, missing pictures, styles and entities.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/host.h"

namespace vorn::test {

// Each fault as "<frame label>: <what is wrong>". Makes the document's directory the current one.
std::vector<std::string> Proofread(Host& host, std::string_view documentPath);

}  // namespace vorn::test
