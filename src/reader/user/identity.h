// Who is reading: the name, the levels and the private profile.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/host.h"

namespace vorn::reader {

struct Identity {
  std::string loginName;  // As typed; empty when the login was skipped, and before it.
  std::string userId;     // In upper case; "DEFAULT" when the login was skipped, and empty before it.
  int userLevel = 1;      // 0 gives no access.
  int expertLevel = 0;
  std::string userProfileIni;
  // Whether the files named after the login may be found in another case: where no other login could claim them.
  bool ownsNamesInAnyCase = true;

  bool LoggedIn() const { return !userId.empty(); }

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
