// Starting other programs from a command line, without a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/file_system.h"

namespace vorn {

// Numbered as the failure report shows them.
enum class StartResult {
  OutOfMemory = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  AccessDenied = 5,
  InvalidProgram = 11,
  Started = 33
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Does not wait for the program.
  virtual StartResult Start(std::string_view commandLine) = 0;
};

// Words end at blanks outside double quotes; the quotes are dropped, and two of them within quotes stand for one. No
// other character means anything, so a backslash is a separator of a path and nothing else.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
// Any text as one word of a command line, which SplitCommandLine gives back byte for byte.
std::string QuoteArgument(std::string_view text);
// The program that edits a text file: $EDITOR, else write.exe. An EDITOR that the code page cannot spell is refused,
// rather than replaced.
Result<std::string> SystemEditor();

// Drops ".exe" from the program's name, unless only the name with it names a host program. A name without a
// directory is looked for beside the running program, then as a .pif file in the home, then on PATH. The suite's window
// programs get their arguments as written; all others get each word as one argument, a word written as a path (with a
// drive or a separator) as a host path.
//
// A .pif file is a profile whose [Program] Command names a host command, beside the running program or on PATH. Its
// keys in [Outputs] are options that a file name follows: the file is made anew, holding the key's value, before the
// command starts. [Program] Withheld lists those of them that the command must not see.
class HostProgramStarter : public ProgramStarter {
 public:
  HostProgramStarter(const FileSystem& files, HostPath programFolder)
      : files_(files), programFolder_(std::move(programFolder)) {}

  StartResult Start(std::string_view commandLine) override;

 private:
  using Arguments = std::vector<std::string>;

  std::optional<HostPath> Sibling(const std::string& name) const;
  StartResult StartPif(const Profile& pif, Arguments command, const Arguments& words) const;
  StartResult StartHostProgram(const std::string& name, const Arguments& words) const;
  StartResult StartHostCommand(Arguments command, const Arguments& words) const;
  StartResult NotFound(const std::string& name) const;
  std::string HostArgument(const std::string& word) const;
  StartResult Spawn(Arguments arguments) const;

  const FileSystem& files_;
  HostPath programFolder_;
};

// Makes the host's current directory the current one, on the drive of the program that started this one or else on
// the drive that gives the shortest path. A directory that no drive can name leaves the program at the root of C:
// and gives the reason, for a relative name that it must not be taken to mean a file there.
Status EnterCallersDirectory(FileSystem& files);

}  // namespace vorn
