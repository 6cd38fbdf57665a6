// Host-side tools of the tests and benchmarks: scratch folders, outside commands and failing writes.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/host_file.h"

namespace vorn::test {

HostPath SourceFolder();
// Holds bin/ and share/vorn/.
HostPath BuildFolder();

struct CommandResult {
  int status = 0;
  std::string output;
};

// A temporary folder that goes with its owner.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  ~Scratch();

  const HostPath& Path() const { return path_; }
  // Creates the folders on the way.
  HostPath Write(const HostPath& name, std::string_view bytes) const;
  // Throws when the file cannot be read.
  std::string Read(const HostPath& name) const;
  // Runs a shell command in the folder, with the suite's programs on PATH, and collects its standard output.
  CommandResult Run(const std::string& command) const;

 private:
  HostPath path_;
};

// A symbolic link that someone else put where the suite keeps a file of its own, leading to a file of theirs, which
// may not exist yet.
class PlantedLink {
 public:
  PlantedLink(const HostPath& place, const HostPath& target, std::optional<std::string> bytes);

  // What became of the link or its target: empty while both are as they were.
  std::string Changes() const;

 private:
  HostPath place_;
  HostPath target_;
  std::optional<std::string> bytes_;
};

// The user that AsAnotherReader runs as when the tests run as root.
constexpr uid_t kAnotherReader = 65534;

// Runs `work` in a child process, as kAnotherReader when the tests run as root, whose rights no file system check
// would otherwise bind. True when it succeeded. A path it takes must be open to other users on the way.
bool AsAnotherReader(const std::function<bool()>& work);
// Lets other users pass through the folders from the path up to the root.
void OpenTheWayTo(const HostPath& path);

// Put before a shell command, runs it as kAnotherReader when the tests run as root; empty otherwise.
std::string AsAnotherReaderCommand();

// A file system of that many kilobytes, mounted on a folder while it lives, where the tests may mount one.
class SmallDisk {
 public:
  SmallDisk(HostPath folder, size_t kilobytes);
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk();

  bool Mounted() const { return mounted_; }

 private:
  HostPath folder_;
  bool mounted_ = false;
};

// While it lives, a write fails as soon as its file would grow beyond the size.
class FullDisk {
 public:
  explicit FullDisk(size_t largestFile = 0);
  FullDisk(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit before_{};
};

}  // namespace vorn::test
