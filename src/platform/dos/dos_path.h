// The syntax of drive paths such as "C:\docs/manual.kdx". Nothing here touches a file.
#pragma once

#include <string_view>
#include <vector>

namespace vorn {

constexpr bool IsSeparator(char c) { return c == '/' || c == '\\'; }
constexpr bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// Views into a path which, joined, give the path again.
struct PathParts {
  std::string_view drive;      // "C:"
  std::string_view directory;  // With its last separator.
  std::string_view name;
  std::string_view extension;  // With its dot.
};

PathParts PartsOf(std::string_view path);
// Name and extension.
std::string_view FileNameOf(std::string_view path);
// Drive and directory, with the last separator.
std::string_view FolderOf(std::string_view path);
// The names between the separators, without empty ones.
std::vector<std::string_view> ComponentsOf(std::string_view path);

bool HasWildcards(std::string_view text);
// '*' and '?' without regard to case; "*.*" also matches a name without a dot.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace vorn
