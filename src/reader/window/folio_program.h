// The document program from its start to its end.
#pragma once

#include "reader/window/authoring_tools.h"

namespace vorn::reader {

// With authoring tools it is folio, and without them foliolite. Returns the exit code.
int FolioMain(int argc, char** argv, const AuthoringFactory& makeAuthoring = {});

}  // namespace vorn::reader
