// The suite's conventions for paths, and the file copy that expands compressed files.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos_path.h"
#include "platform/dos/file_system.h"

namespace vorn {

// Lower case with '/' separators: the form in which stored records hold paths, and in which names compare. It may name
// another file than the path it came from.
std::string NormalizePath(std::string_view path);
// Full, with '/' separators, a lower-case drive letter and every name that exists as the host spells it: the form in
// which the programs keep the paths of the files they open. It names the very file that the path names.
std::string FullFilePath(const FileSystem& files, std::string_view path, Naming naming = Naming::AnyCase);
// With '\' separators: the form in which paths are handed to other programs.
std::string BackslashPath(std::string_view path);
// The extension comes without its dot; a name without one gets it.
std::string ReplaceExtension(std::string_view path, std::string_view extension);
// The full path of a file that the suite names after another one, such as a document's index or backup: the other's
// base name exactly, with the extension in any case where one exists in another case than the given one.
std::string CompanionPath(const FileSystem& files, std::string_view path, std::string_view extension);
// Puts a separator between the two unless the directory ends in one.
std::string JoinPath(std::string_view directory, std::string_view name);

struct DirectoryAndName {
  std::string_view directory;
  std::string_view name;
};
// Splits behind the last ':' or '\'; a '/' does not split.
DirectoryAndName SplitPath(std::string_view path);

// The way from one directory to another, with a trailing '/'. Both are normalised and have no drive. The result is
// absolute when they differ already in their first component.
std::string RelativePath(std::string_view from, std::string_view to);

// Reads the source as the rules say of links, and writes the destination by them, found by the naming given.
Status CopyFileLz(const FileSystem& files, std::string_view source, std::string_view destination, FileRules rules = {},
                  Naming naming = Naming::AnyCase);

}  // namespace vorn
