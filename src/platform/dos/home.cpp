#include "platform/dos/home.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "platform/dos/ascii.h"
#include "platform/dos/lock_wait.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Lists each shipped file with the fingerprint that it had when it was last put into this home.
constexpr std::string_view kManifestName = ".shipped";
using Manifest = std::map<std::string, std::string>;

constexpr std::chrono::milliseconds kBetweenLockTries{5};

constexpr std::string_view kEmptyFolders[] = {"drive_a", "drive_b", "drive_c/VORN/bookmark", "drive_c/VORN/reports"};

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// It must stay the same from build to build, and every start takes it of every shipped file: so FNV-1a, but over
// whole words, with the high half folded back in.
std::string Fingerprint(std::string_view bytes) {
  uint64_t hash = 0xCBF29CE484222325 + bytes.size();
  const auto add = [&hash](const char* start, size_t count) {
    uint64_t word = 0;
    std::memcpy(&word, start, count);
    hash = (hash ^ word) * 0x100000001B3;
    hash ^= hash >> 32;
  };
  for (; bytes.size() >= sizeof hash; bytes.remove_prefix(sizeof hash)) add(bytes.data(), sizeof hash);
  if (!bytes.empty()) add(bytes.data(), bytes.size());
  return std::to_string(hash);
}

Manifest ParseManifest(std::string_view text) {
  Manifest manifest;
  while (!text.empty()) {
    std::string_view line = TakeUntil(text, '\n');
    const std::string_view fingerprint = TakeUntil(line, ' ');
    manifest.emplace(line, fingerprint);
  }
  return manifest;
}

std::string ManifestText(const Manifest& manifest) {
  std::string text;
  for (const auto& [name, fingerprint] : manifest) text.append(fingerprint).append(" ").append(name).append("\n");
  return text;
}

// `installed` is the fingerprint of what was put there before, or empty for a file that is new to this home.
Status RefreshFile(const HostPath& target, std::string_view content, std::string_view installed) {
  std::error_code ignored;
  // A link in a shipped file's place is the user's own change, and what it leads to is no file of ours.
  if (fs::is_symlink(fs::symlink_status(target, ignored))) return {};
  const Result<std::string> present = ReadHostFile(target, Links::Refuse);
  const bool untouched = present ? Fingerprint(*present) == installed : installed.empty();
  if (!untouched || (present && HostFileInfo(target).value_or(FileInfo()).readOnly)) return {};
  fs::create_directories(target.parent_path(), ignored);
  return ReplaceHostFile(target, content, std::nullopt, Links::Refuse);
}

Status RefreshFiles(const HostPath& home, const HostPath& shipped, Manifest& manifest) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(shipped, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const Result<std::string> content = ReadHostFile(it->path());
    if (!content) return content.Failure();
    const std::string name = it->path().lexically_relative(shipped);
    const std::string fingerprint = Fingerprint(*content);
    if (manifest[name] == fingerprint) continue;
    if (Status refreshed = RefreshFile(home / name, *content, manifest[name]); !refreshed) return refreshed;
    manifest[name] = fingerprint;
  }
  return error ? Error{shipped.string() + ": " + error.message()} : Status();
}

}  // namespace

HostPath HomeFolder() {
  std::error_code ignored;
  if (const std::string home = Variable("VORN_HOME"); !home.empty()) return fs::absolute(home, ignored);
  const HostPath data = Variable("XDG_DATA_HOME");
  return fs::absolute((data.empty() ? HostPath(Variable("HOME")) / ".local/share" : data) / "vorn", ignored);
}

HostPath ProgramFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

HostPath ShippedHome() { return ProgramFolder().parent_path() / "share/vorn"; }

Status PrepareHome(const HostPath& home, const HostPath& shipped) {
  std::error_code error;
  fs::create_directories(home, error);
  if (error) return Error{error.message()};
  const FileChange refresh = [&](std::string& text) {
    const bool isNew = !HostFileInfo(home / "win.ini");
    if (isNew) {
      for (const std::string_view folder : kEmptyFolders) fs::create_directories(home / folder, error);
    }
    Manifest manifest = isNew ? Manifest() : ParseManifest(text);
    Status refreshed = RefreshFiles(home, shipped, manifest);
    text = ManifestText(manifest);
    return refreshed;
  };
  return UpdateHostFile(home / kManifestName, refresh, std::nullopt, Links::Refuse);
}

namespace {

// Whether a record lock failed for one that another open file holds.
bool HeldElsewhere(int error) { return error == EAGAIN || error == EACCES; }

}  // namespace

InstanceLock::InstanceLock(const HostPath& home, std::string_view program) {
  // Each user's own, should several share a home: another user's instance is not this user's first one.
  const HostPath path = home / ("." + std::string(program) + "." + std::to_string(geteuid()) + ".lock");
  file_ = FileDescriptor(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  struct stat status {};
  // A link, a pipe, or a file that someone else made or may open is no lock of ours, and tells nothing: without a
  // lock an instance counts as the first.
  if (!file_ || fstat(file_.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
      (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    file_ = FileDescriptor();
    return;
  }
  // A record lock turns from exclusive to shared in one step, where a flock would let go of it in between, and a
  // second instance that started at that moment would take itself for the first.
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  first_ = fcntl(file_.Get(), F_OFD_SETLK, &whole) == 0;
  if (!first_ && !HeldElsewhere(errno)) {
    // A file system without record locks tells nothing either.
    first_ = true;
    file_ = FileDescriptor();
    return;
  }
  whole.l_type = F_RDLCK;
  // Fails only while another instance is turning its lock.
  const auto end = std::chrono::steady_clock::now() + kLongestLockWait;
  while (fcntl(file_.Get(), F_OFD_SETLK, &whole) != 0 && HeldElsewhere(errno) &&
         std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(kBetweenLockTries);
  }
}

}  // namespace vorn
