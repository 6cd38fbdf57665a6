#include "reader/user/identity.h"

#include "lib/text.h"
#include "reader/document/installation_settings.h"

namespace vorn::reader {

Identity Identity::BeforeLogin(const Host& host) { return {.userProfileIni = host.InstallPath("etc/vorndef.ini")}; }

Identity Identity::WithoutLogin(const Host& host, int userLevel) {
  return {.userId = "DEFAULT", .userLevel = userLevel, .userProfileIni = SettingsPath(host)};
}

StartOptions ParseUserIdOption(std::string_view commandLine) {
  constexpr std::string_view kOption = "-userid";
  // A longer line is not cut, which would make another name of it: where it is opened, a name too long for its
  // field is refused.
  if (!commandLine.starts_with(kOption)) return {.startReference = std::string(commandLine)};
  const std::string_view level = TakeUntil(commandLine, ' ').substr(kOption.size());
  return {ParseNumber(level), std::string(Trim(commandLine))};
}

}  // namespace vorn::reader
