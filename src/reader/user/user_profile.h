// The reader's private profile: the documents to open, the address for reports, and the answer variables.
#pragma once

#include <string>
#include <string_view>

#include "reader/document/installation_settings.h"
#include "reader/user/identity.h"

namespace vorn::reader {

// The section of the program's own settings.
constexpr std::string_view kProgramSection = "ZEL";

class UserProfile {
 public:
  // Follows the identity through the login.
  UserProfile(Host& host, const Identity& identity) : host_(host), identity_(identity) {}

  std::string Get(std::string_view section, std::string_view key, std::string_view missing = "",
                  size_t longest = std::string::npos) const {
    return File().Get(section, key, missing, longest);
  }
  // A failure is reported.
  void Set(std::string_view section, std::string_view key, std::string_view value) const {
    const Status stored = File().Set(section, key, value);
    if (!stored) host_.ShowCodedMessage("F0020", identity_.userProfileIni, stored.Failure().message);
  }

 private:
  // A profile that the password file gives a login is the login's alone; the others are shared.
  Profile File() const {
    const FileSystem& files = host_.Files();
    const std::string path = files.FullPath(identity_.userProfileIni);
    const bool shared = path == files.FullPath(Identity::BeforeLogin(host_).userProfileIni) ||
                        path == files.FullPath(SettingsPath(host_));
    return files.OpenProfile(identity_.userProfileIni, shared ? kSharedFile : kPrivateFile);
  }

  Host& host_;
  const Identity& identity_;
};

}  // namespace vorn::reader
