/*
 * Gives tests a throwaway folder to write, read and run commands in, and puts the process or the
 * file system into states that are hard to meet by chance: a planted link, a reader without root's
 * rights, a small or a full disk. The states that would outlast a test are tied to objects, whose
 * destructors remove the folder, the mount or the limit. What needs root is left out when the
 * tests run as an ordinary user.
 */
#include "tests/support/scratch.h"

#include <grp.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>

namespace vorn::test {

HostPath SourceFolder() { return VORN_SOURCE_DIR; }

HostPath BuildFolder() { return VORN_BUILD_DIR; }

Scratch::Scratch() {
  std::string name = std::filesystem::temp_directory_path() / "vorn-XXXXXX";
  // mkdtemp replaces the six X in the string itself, so `name` holds the real path afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  path_ = name;
}

Scratch::~Scratch() {
  std::error_code ignored;
  // A destructor must not throw, so a folder that cannot be removed is left behind silently.
  std::filesystem::remove_all(path_, ignored);
}

HostPath Scratch::Write(const HostPath& name, std::string_view bytes) const {
  // An absolute name is used as it is, because / then drops `path_`.
  HostPath file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << bytes)) throw std::runtime_error("cannot write " + file.string());
  return file;
}

std::string Scratch::Read(const HostPath& name) const {
  Result<std::string> bytes = ReadHostFile(path_ / name);
  if (!bytes) throw std::runtime_error(name.string() + ": " + bytes.Failure().message);
  return *std::move(bytes);
}

CommandResult Scratch::Run(const std::string& command) const {
  const std::string setUp = "cd '" + path_.string() + "'; PATH='" + (BuildFolder() / "bin").string() + "':$PATH; ";
  FILE* pipe = popen((setUp + command).c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  CommandResult result;
  // Reads to the end before pclose, which waits for the command; a full pipe would otherwise stall
  // it. Errors the command prints are not collected.
  for (int c = fgetc(pipe); c != EOF; c = fgetc(pipe)) result.output += static_cast<char>(c);
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit status and counts as -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

PlantedLink::PlantedLink(const HostPath& place, const HostPath& target, std::optional<std::string> bytes)
    : place_(place), target_(target), bytes_(std::move(bytes)) {
  std::filesystem::create_directories(place.parent_path());
  // The link cannot be created while a file has its name.
  std::filesystem::remove(place);
  // The target's folder is made even without a target, so that a program which follows the link
  // could create the file and be noticed by Changes.
  std::filesystem::create_directories(target.parent_path());
  if (bytes_) {
    if (!(std::ofstream(target, std::ios::binary) << *bytes_))
      throw std::runtime_error("cannot write " + target.string());
  }
  std::filesystem::create_symlink(target, place);
}

std::string PlantedLink::Changes() const {
  std::error_code error;
  if (std::filesystem::read_symlink(place_, error) != target_ || error)
    return place_.string() + " is no longer the link";
  const Result<std::string> now = ReadHostFile(target_);
  // Only "not found" proves that nothing was made. A target that exists but cannot be read counts
  // as made too.
  if (!bytes_) return now || !now.Failure().IsNotFound() ? target_.string() + " was made" : "";
  if (!now || *now != *bytes_) return target_.string() + " was changed";
  return "";
}

bool AsAnotherReader(const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped =
        geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kAnotherReader) == 0 && setuid(kAnotherReader) == 0);
    // _exit skips the destructors and exit handlers, so the child does not delete the parent's
    // scratch folders. What `work` changes in memory is lost with the child; only success or
    // failure comes back.
    _exit(dropped && work() ? 0 : 1);
  }
  int status = -1;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void OpenTheWayTo(const HostPath& path) {
  for (HostPath folder = path.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
    std::error_code notOurs;
    // Folders of other owners refuse the change and are passed over. The path itself keeps its
    // permissions.
    std::filesystem::permissions(folder, std::filesystem::perms::others_exec, std::filesystem::perm_options::add,
                                 notOurs);
  }
}

std::string AsAnotherReaderCommand() {
  if (geteuid() != 0) return "";
  return "setpriv --reuid=" + std::to_string(kAnotherReader) + " --regid=" + std::to_string(kAnotherReader) +
         " --clear-groups ";
}

SmallDisk::SmallDisk(HostPath folder, size_t kilobytes) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
  // Stays false for an ordinary user or where mounting is refused, so a test must ask Mounted()
  // first.
  mounted_ = geteuid() == 0 && mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // Detaching works even while a file on the disk is open. This must happen before the Scratch
  // around it is destroyed, as a mount point cannot be removed.
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

FullDisk::FullDisk(size_t largestFile) {
  getrlimit(RLIMIT_FSIZE, &before_);
  // Without this the signal would end the process at the first write over the limit, instead of
  // letting the write fail.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops. The hard one stays, so that the destructor may raise the soft one
  // again. The limit binds the whole process and the commands it starts.
  const rlimit limit{largestFile, before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

}  // namespace vorn::test
