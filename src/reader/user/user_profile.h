// The reader's private profile: the documents to open, the address for reports, and the answer variables.
#pragma once

#include <string>
#include <string_view>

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
  Profile File() const { return host_.Files().OpenProfile(identity_.userProfileIni); }

  Host& host_;
  const Identity& identity_;
};

}  // namespace vorn::reader
