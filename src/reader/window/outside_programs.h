// The commands that only start another program: help, the editors and the sibling programs.
#pragma once

#include <optional>
#include <string>

#include "reader/window/commands.h"
#include "reader/window/reader_state.h"

namespace vorn::reader {

// The command line to start; none for a command of another kind. Help is a further instance of this program.
std::optional<Result<std::string>> OutsideProgramFor(Command command, const ReaderState& state, bool authoringBuild);

}  // namespace vorn::reader
