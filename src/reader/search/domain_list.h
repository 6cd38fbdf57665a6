// The list of the documents that make up a manual, and the win.ini variables with which its paths may begin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/host.h"
#include "lib/markup/tag_record.h"

namespace vorn::reader {

// Replaces the "$(name)" at the start of the path. False, after a message, when the variable cannot be used.
bool ExpandDomainVariable(Host& host, std::string& path);

std::string GetDomainListPath(Host& host, const TagRecord& fileTag);

// The list's lines, with their variables still in them. None, after a message, when it cannot be read.
std::optional<std::vector<std::string>> OpenDomainList(Host& host, const TagRecord& fileTag);

}  // namespace vorn::reader
