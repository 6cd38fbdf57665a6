// Finding the directory on which every file name of the suite is built.
#pragma once

#include <optional>
#include <string>

#include "platform/dos/profile.h"
#include "platform/dos/prompter.h"

namespace vorn {

// ApplDir from win.ini, moving the settings of the legacy section first. None, after a box, without either section.
std::optional<std::string> ReadInstallDirectory(const Profile& winIni, Prompter& boxes);

}  // namespace vorn
