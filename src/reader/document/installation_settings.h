// The profile that all users of an installation share.
#pragma once

#include <string>

#include "lib/host.h"

namespace vorn::reader {

inline std::string SettingsPath(const Host& host) { return host.InstallPath("etc/vorn.ini"); }
inline Profile Settings(const Host& host) { return host.Files().OpenProfile(SettingsPath(host), kSharedFile); }

}  // namespace vorn::reader
