// The last questions after an unrecoverable error, and the file that shows an author where it lies.
#pragma once

#include <string>
#include <string_view>

#include "lib/host.h"

namespace vorn::reader {

// Offers the audit file and, to authors, an editor. The caller ends the program afterwards.
void ReportFatalError(Host& host, std::string_view documentPath, const ErrorPlace& place, bool authoringBuild);

}  // namespace vorn::reader
