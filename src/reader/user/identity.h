// Who is reading: the name, the levels and the private profile.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/host.h"

namespace vorn::reader {

struct Identity {
  std::string loginName;  // As typed; "Default" when the login was skipped, and empty before it.
  std::string userId;     // In upper case.
  int userLevel = 1;      // 0 gives no access.
  int expertLevel = 0;
  std::string userProfileIni;

  static Identity BeforeLogin(const Host& host);
  static Identity WithoutLogin(const Host& host, int userLevel);
};

// The level with which other programs start a reader that leaves without questions.
constexpr int kVisitorLevel = 32767;

struct StartOptions {
  std::optional<int> userLevel;  // From "-userid<n>", which skips the login.
  std::string startReference;
};
StartOptions ParseUserIdOption(std::string_view commandLine);

}  // namespace vorn::reader
