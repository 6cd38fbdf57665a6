#include "platform/dos/dos_path.h"

#include "platform/dos/ascii.h"

namespace vorn {
namespace {

constexpr std::string_view kSeparators = "/\\";
constexpr size_t kNone = std::string_view::npos;

}  // namespace

PathParts PartsOf(std::string_view path) {
  PathParts parts;
  parts.drive = path.substr(0, HasDrive(path) ? 2 : 0);
  path.remove_prefix(parts.drive.size());
  parts.directory = path.substr(0, path.find_last_of(kSeparators) + 1);
  path.remove_prefix(parts.directory.size());
  parts.name = path == "." || path == ".." ? path : path.substr(0, path.rfind('.'));
  parts.extension = path.substr(parts.name.size());
  return parts;
}

std::string_view FolderOf(std::string_view path) {
  const PathParts parts = PartsOf(path);
  return path.substr(0, parts.drive.size() + parts.directory.size());
}

std::string_view FileNameOf(std::string_view path) { return path.substr(FolderOf(path).size()); }

std::vector<std::string_view> ComponentsOf(std::string_view path) {
  std::vector<std::string_view> components;
  while (!path.empty()) {
    const std::string_view component = path.substr(0, path.find_first_of(kSeparators));
    if (!component.empty()) components.push_back(component);
    path.remove_prefix(std::min(path.size(), component.size() + 1));
  }
  return components;
}

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != kNone; }

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern.ends_with(".*") && name.find('.') == kNone) pattern.remove_suffix(2);
  size_t at = 0;
  size_t afterStar = kNone;
  size_t starEnd = 0;  // Where in the name the last star's match ends.
  for (size_t i = 0; i < name.size();) {
    if (at < pattern.size() && pattern[at] == '*') {
      afterStar = ++at;
      starEnd = i;
    } else if (at < pattern.size() && (pattern[at] == '?' || UpperCase(pattern[at]) == UpperCase(name[i]))) {
      ++at;
      ++i;
    } else if (afterStar != kNone) {
      at = afterStar;
      i = ++starEnd;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', at) == kNone;
}

}  // namespace vorn
