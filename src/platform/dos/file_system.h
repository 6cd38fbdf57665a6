// The lettered drives that documents and users see, mapped onto host folders, and the files on them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/host_file.h"
#include "platform/dos/profile.h"

namespace vorn {

// How the last name of a path finds its file.
enum class Naming {
  // A name that a user or a document gives: the entry of exactly that name, else one that differs only in case.
  AnyCase,
  // A file that the suite names after another one, such as a document's index or backup: only exactly that name, so
  // that it never falls on the file of another document whose name differs in case.
  Exact,
};

// Paths are Windows-1252 with either separator and may be relative to the current drive and directory. Names match
// without regard to case where no name matches exactly, and ".." stops at a drive's root.
class FileSystem {
 public:
  // Takes the drives from [Drives] of the home's win.ini and starts at the root of C:.
  explicit FileSystem(HostPath home);

  const HostPath& Home() const { return home_; }
  Profile WinIni() const { return Profile(home_ / "win.ini"); }

  // The mapped letters in upper case and in order.
  std::string Drives() const;
  char CurrentDrive() const { return currentDrive_; }
  // "C:/DOCS", or "C:/" at the root.
  std::string CurrentDirectory() const { return FullPath("."); }
  Status ChangeDrive(char letter);
  // Changes the directory of the path's drive; the current drive stays.
  Status ChangeDirectory(std::string_view path);
  // Makes both the path's drive and its directory current, or neither.
  Status EnterDirectory(std::string_view path);

  // With its drive, '/' separators and no "." or ".."; the file need not exist.
  std::string FullPath(std::string_view path) const;
  // The full path with every name that exists spelled as the host spells it, and the rest as given.
  std::string SpelledPath(std::string_view path, Naming naming = Naming::AnyCase) const;
  Result<HostPath> ToHost(std::string_view path, Naming naming = Naming::AnyCase) const;
  // The shortest path that names a host file, or its path on the preferred drive when it lies there.
  std::optional<std::string> FromHost(const HostPath& path, char preferredDrive = '\0') const;
  // A path from the command line: an absolute host path that names nothing on the current drive gets its own drive.
  std::string FromArgument(std::string_view path) const;

  std::optional<FileInfo> Info(std::string_view path, Naming naming = Naming::AnyCase) const;
  bool Exists(std::string_view path, Naming naming = Naming::AnyCase) const { return Info(path, naming).has_value(); }
  bool IsDirectory(std::string_view path) const;
  uint64_t FreeSpace() const;

  struct Listing {
    std::vector<std::string> directories;
    std::vector<std::string> files;
  };
  // Sorted without regard to case. Hidden names and those that no path could spell are left out.
  Listing List(std::string_view directory) const;

  Result<std::string> Read(std::string_view path, Naming naming = Naming::AnyCase) const;
  // A file of the suite's own refuses a link in its place, as on writing.
  Result<std::string> Read(std::string_view path, Links links, Naming naming = Naming::AnyCase) const;

  // The file that a path leads to now, for the checks below; see FileIdentity.
  Result<FileIdentity> Identify(std::string_view path, Naming naming = Naming::AnyCase) const;
  Status CheckIdentity(std::string_view path, const FileIdentity& expected, Naming naming = Naming::AnyCase) const;
  // Only from the file identified, through the descriptor that was checked.
  Result<std::string> Read(std::string_view path, const FileIdentity& expected, Naming naming = Naming::AnyCase) const;
  // Replaces the file identified, and only while it is the one in the path's place; see FileReplacement. Gives the
  // identity of the file written, which the next write expects.
  Result<FileIdentity> Replace(std::string_view path, const FileIdentity& expected, std::string_view bytes,
                               Naming naming = Naming::AnyCase) const;
  // For a file that is read a part at a time, as far as its own counts say.
  Result<InputFile> Open(std::string_view path, Naming naming = Naming::AnyCase) const;
  Result<InputFile> Open(std::string_view path, Links links, Naming naming = Naming::AnyCase) const;
  // Creates or replaces the file in one step; see FileReplacement.
  Status Replace(std::string_view path, std::string_view bytes, std::optional<FileTime> modified = std::nullopt,
                 FileRules rules = {}, Naming naming = Naming::AnyCase) const;
  // For files that several programs change; see UpdateHostFile.
  Status Update(std::string_view path, const FileChange& change, std::optional<FileTime> modified = std::nullopt,
                FileRules rules = {}, Naming naming = Naming::AnyCase) const;
  // For a file that only ever grows; see AppendHostFile.
  Status Append(std::string_view path, std::string_view bytes, FileRules rules) const;
  // The permission bits of a regular file, for a copy of its bytes; see FileRules.
  std::optional<uint32_t> Permissions(std::string_view path, Naming naming = Naming::AnyCase) const;
  // A file that does not exist counts as removed; a read-only one is refused.
  Status Remove(std::string_view path, Naming naming = Naming::AnyCase) const;
  Status MakeDirectory(std::string_view path) const;
  Status SetTime(std::string_view path, FileTime modified, Naming naming = Naming::AnyCase) const;
  // A name without a directory lies in the home.
  Profile OpenProfile(std::string_view path, FileRules rules = Links::Refuse) const;

 private:
  struct Drive {
    HostPath root;
    std::vector<std::string> directory;
  };
  struct Location {
    char drive;
    std::vector<std::string> components;
  };

  Location Locate(std::string_view path) const;
  // Calls `visit` with the host entry and the given name of each component, starting from the drive's root.
  template <typename Visit>
  Result<HostPath> Walk(std::string_view path, Naming naming, Visit visit) const;

  HostPath home_;
  std::map<char, Drive> drives_;
  char currentDrive_ = 'C';
};

}  // namespace vorn
