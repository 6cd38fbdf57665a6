#include "lib/install_directory.h"

#include <tuple>

namespace vorn {
namespace {

constexpr std::string_view kSection = "VORN";
constexpr std::string_view kLegacySection = "HALDREN";
constexpr size_t kLongestApplDir = 19;

// The legacy section goes only once all its keys have arrived; a win.ini that cannot be written keeps working.
void MoveLegacySection(const Profile& winIni) {
  for (const std::string& key : winIni.Keys(kLegacySection)) {
    if (!winIni.Set(kSection, key, winIni.Get(kLegacySection, key))) return;
  }
  std::ignore = winIni.RemoveSection(kLegacySection);
}

}  // namespace

std::optional<std::string> ReadInstallDirectory(const Profile& winIni, Prompter& boxes) {
  const bool legacy = winIni.Keys(kSection).empty();
  if (legacy && winIni.Keys(kLegacySection).empty()) {
    boxes.Tell("VORN section in Win.INI does not exist!", "FATAL ERROR");
    return std::nullopt;
  }
  std::string applDir = winIni.Get(legacy ? kLegacySection : kSection, "ApplDir", "C:/VORN");
  if (legacy) MoveLegacySection(winIni);
  // Every file name is built on it, so a shortened directory would name other files.
  if (applDir.size() > kLongestApplDir) {
    boxes.Tell("The installation directory " + applDir +
                   " in Win.INI is longer than 19 characters.\n"
                   "Give ApplDir in its [VORN] section a shorter path.",
               "FATAL ERROR");
    return std::nullopt;
  }
  return applDir;
}

}  // namespace vorn
