// The start that the programs with windows share: the home, the drives, the install directory and the host.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/host.h"
#include "lib/ui/program_icon.h"
#include "platform/gui/window_boxes.h"

namespace vorn {

struct Program {
  Host& host;
  WindowBoxes& boxes;  // Give it the main window once there is one.
  std::vector<std::string> arguments;
  std::string commandLine;  // The arguments, joined by blanks.
  bool firstInstance;
};

// Sets everything up and returns the exit code of `run`, which builds the main window and runs the event loop.
int RunProgram(int argc, char** argv, std::string_view name, ProgramKind kind, const std::function<int(Program&)>& run);

}  // namespace vorn
