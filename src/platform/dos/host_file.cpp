#include "platform/dos/host_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <tuple>

#include "platform/dos/large_buffer.h"
#include "platform/dos/lock_wait.h"

namespace vorn {
namespace {

// Offsets in our formats have 32 bits.
constexpr uint64_t kLargestFile = std::numeric_limits<int32_t>::max();
constexpr int kMostLinks = 40;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;
constexpr mode_t kNewFileMode = 0666;  // Less the umask.
constexpr size_t kCopyPiece = size_t{1} << 20;

bool IsReadOnly(int folder, const HostPath& name, const struct stat& status) {
  return (status.st_mode & kWriteBits) == 0 || faccessat(folder, name.c_str(), W_OK, 0) != 0;
}

// Follows links to the file itself, which need not exist yet.
HostPath FollowLinks(HostPath path) {
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code noLink;
    const HostPath target = std::filesystem::read_symlink(path, noLink);
    if (noLink) break;
    path = path.parent_path() / target;
  }
  return path;
}

bool IsLink(const HostPath& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

Error LinkRefused() {
  return Error{"A symbolic link stands in the file's place", std::errc::too_many_symbolic_link_levels};
}
Error NotRegular() { return Error{"Not a regular file"}; }
Error ReadOnly() { return Error{"The file is read-only", std::errc::permission_denied}; }

Error AnotherFile() {
  return Error{"Another file has taken the place of the file that was loaded", std::errc::file_exists};
}
Error NewLink() {
  return Error{"A symbolic link has taken the place of the file that was loaded",
               std::errc::too_many_symbolic_link_levels};
}
Error MovedLink() {
  return Error{"The symbolic link leads to another file than when the file was loaded",
               std::errc::too_many_symbolic_link_levels};
}
Error FileGone() { return Error{"The file that was loaded is no longer there", std::errc::no_such_file_or_directory}; }

HostPath FolderPath(const HostPath& file) { return file.has_parent_path() ? file.parent_path() : "."; }

FileDescriptor OpenFolderOf(const HostPath& file) {
  return FileDescriptor(open(FolderPath(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::array<timespec, 2> OnlyModified(FileTime time) {
  return {timespec{0, UTIME_OMIT}, timespec{time.seconds, time.nanoseconds}};
}

std::string BufferFor(size_t size) {
  std::string buffer;
  buffer.reserve(size);
  PreferHugePages(buffer.data(), size);
  buffer.resize(size);
  return buffer;
}

// The mode of a new file where the rules rather than the umask decide it.
std::optional<mode_t> NewFileMode(const FileRules& rules, const struct stat& folder) {
  const mode_t most = rules.mostPermissions.value_or(ACCESSPERMS);
  switch (rules.access) {
    case Access::Private: return kPrivateMode & most;
    case Access::Shared: return (S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH | (folder.st_mode & (S_IWGRP | S_IWOTH))) & most;
    case Access::Kept: break;
  }
  return std::nullopt;
}

// Gives a new file the mode that the rules say, and a shared one the group that may write its folder. A file system
// that knows no modes or groups keeps the content all the same.
void SetNewFileMode(int file, const FileRules& rules, const struct stat& folder) {
  if (const std::optional<mode_t> mode = NewFileMode(rules, folder)) std::ignore = fchmod(file, *mode);
  if (rules.access == Access::Shared && (folder.st_mode & S_IWGRP) != 0) {
    std::ignore = fchown(file, static_cast<uid_t>(-1), folder.st_gid);
  }
}

Result<size_t> ReadAt(int file, uint64_t offset, std::span<uint8_t> buffer) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t got = pread(file, &buffer[filled], buffer.size() - filled, static_cast<off_t>(offset + filled));
    if (got == 0) break;
    if (got > 0) filled += static_cast<size_t>(got);
    if (got < 0 && errno != EINTR) return Error::FromErrno();
  }
  return filled;
}

Status WriteAt(int file, uint64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (count < 0 && errno != EINTR) return Error::FromErrno();
    if (count > 0) {
      bytes.remove_prefix(static_cast<size_t>(count));
      offset += static_cast<uint64_t>(count);
    }
  }
  return {};
}

Result<std::string> ReadWhole(int file, uint64_t size) {
  std::string bytes = BufferFor(size);
  const Result<size_t> filled = ReadAt(file, 0, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()});
  if (!filled) return filled.Failure();
  bytes.resize(*filled);
  return bytes;
}

FileIdentity IdentityOf(const struct stat& status, std::optional<HostPath> linkTarget) {
  return {.device = status.st_dev, .inode = status.st_ino, .linkTarget = std::move(linkTarget)};
}

bool IsFile(const struct stat& status, const FileIdentity& identity) {
  return status.st_dev == identity.device && status.st_ino == identity.inode;
}

// The file itself that the path leads to, unless a link there breaks what the identity says of it.
Result<HostPath> ExpectedTarget(const HostPath& path, const FileIdentity& expected) {
  if (!IsLink(path)) {
    struct stat status {};
    if (!expected.linkTarget) return path;
    return lstat(path.c_str(), &status) == 0 ? AnotherFile() : FileGone();
  }
  if (!expected.linkTarget) return NewLink();
  HostPath target = FollowLinks(path);
  if (target.lexically_normal() != expected.linkTarget->lexically_normal()) return MovedLink();
  return target;
}

}  // namespace

// The file that a path names, found in its folder and opened without following a link in its own place: whatever
// the checks find true of the descriptor stays true of what is read or written through it.
struct FoundFile {
  HostPath path;  // Links followed where they may be.
  FileDescriptor folder;
  HostPath name;
  FileDescriptor file;  // Closed when there is no file of that name, or it may not be read.
  bool exists = false;
  struct stat status {};
  std::optional<HostPath> linkTarget;  // Where a link in the given path's place led.

  static Result<FoundFile> Open(const HostPath& given, Links links, const std::optional<FileIdentity>& expected);
};

Result<FoundFile> FoundFile::Open(const HostPath& given, Links links, const std::optional<FileIdentity>& expected) {
  if (given.empty()) return Error::FromCode(std::errc::no_such_file_or_directory);
  FoundFile target;
  if (expected) {
    Result<HostPath> path = ExpectedTarget(given, *expected);
    if (!path) return path.Failure();
    target.path = *std::move(path);
    target.linkTarget = expected->linkTarget;
  } else if (links == Links::Refuse) {
    if (IsLink(given)) return LinkRefused();
    target.path = given;
  } else {
    target.path = FollowLinks(given);
    if (target.path != given) target.linkTarget = target.path.lexically_normal();
  }
  target.folder = OpenFolderOf(target.path);
  target.name = target.path.filename();
  if (!target.folder) return Error::FromErrno();
  target.file = FileDescriptor(
      openat(target.folder.Get(), target.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!target.file) {
    if (errno == ELOOP) return expected ? NewLink() : LinkRefused();
    // A file that the user may not read may still be replaced, as its folder allows.
    const bool unreadable = errno == EACCES && !expected &&
                            fstatat(target.folder.Get(), target.name.c_str(), &target.status, AT_SYMLINK_NOFOLLOW) == 0;
    if (unreadable && S_ISLNK(target.status.st_mode)) return LinkRefused();
    if (!unreadable && errno != ENOENT) return Error::FromErrno();
    if (!unreadable) return expected ? Result<FoundFile>(FileGone()) : Result<FoundFile>(std::move(target));
  } else if (fstat(target.file.Get(), &target.status) != 0) {
    return Error::FromErrno();
  }
  target.exists = true;
  if (expected && !IsFile(target.status, *expected)) return AnotherFile();
  if (!S_ISREG(target.status.st_mode)) return NotRegular();
  return target;
}

FileDescriptor::~FileDescriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<FileInfo> HostFileInfo(const HostPath& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileInfo{.modified = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec},
                  .statusChanged = {status.st_ctim.tv_sec, status.st_ctim.tv_nsec},
                  .size = static_cast<uint64_t>(status.st_size),
                  .device = status.st_dev,
                  .inode = status.st_ino,
                  .readOnly = (status.st_mode & kWriteBits) == 0 || access(path.c_str(), W_OK) != 0,
                  .program = access(path.c_str(), X_OK) == 0};
}

std::optional<uint32_t> HostFilePermissions(const HostPath& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_mode & ACCESSPERMS;
}

Result<FileIdentity> HostFileIdentity(const HostPath& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) return Error::FromErrno();
  if (!S_ISREG(status.st_mode)) return NotRegular();
  FileIdentity identity =
      IdentityOf(status, IsLink(path) ? std::optional(FollowLinks(path).lexically_normal()) : std::nullopt);
  // What the name leads to now must be what was opened, or the identity would mix two files.
  if (Status same = CheckHostFileIdentity(path, identity); !same) return same.Failure();
  return identity;
}

Status CheckHostFileIdentity(const HostPath& path, const FileIdentity& expected) {
  const Result<FoundFile> target = FoundFile::Open(path, Links::Follow, expected);
  return target ? Status() : target.Failure();
}

Result<InputFile> InputFile::Open(const HostPath& path) {
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) return Error::FromErrno();
  if (!S_ISREG(status.st_mode)) return NotRegular();
  return InputFile(std::move(file), static_cast<uint64_t>(status.st_size));
}

Result<InputFile> InputFile::Open(const HostPath& path, const FileIdentity& expected) {
  Result<FoundFile> target = FoundFile::Open(path, Links::Follow, expected);
  if (!target) return target.Failure();
  return InputFile(std::move(target->file), static_cast<uint64_t>(target->status.st_size));
}

Result<InputFile> InputFile::Open(const HostPath& path, Links links) {
  if (links == Links::Follow) return Open(path);
  Result<FoundFile> target = FoundFile::Open(path, links, std::nullopt);
  if (!target) return target.Failure();
  if (!target->file)
    return Error::FromCode(target->exists ? std::errc::permission_denied : std::errc::no_such_file_or_directory);
  return InputFile(std::move(target->file), static_cast<uint64_t>(target->status.st_size));
}

Result<std::string> InputFile::Read(uint64_t offset, size_t count) const {
  std::string bytes = BufferFor(std::min<uint64_t>(count, size_ - std::min(offset, size_)));
  const Result<size_t> filled = ReadInto(offset, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()});
  if (!filled) return filled.Failure();
  bytes.resize(*filled);
  return bytes;
}

Result<size_t> InputFile::ReadInto(uint64_t offset, std::span<uint8_t> buffer) const {
  return ReadAt(file_.Get(), offset, buffer);
}

Result<std::string> InputFile::ReadAll() const {
  if (size_ > kLargestFile) return Error::FromCode(std::errc::file_too_large);
  return Read(0, size_);
}

Result<std::string> ReadHostFile(const HostPath& path) {
  const Result<InputFile> file = InputFile::Open(path);
  return file ? file->ReadAll() : file.Failure();
}

Result<std::string> ReadHostFile(const HostPath& path, Links links) {
  const Result<InputFile> file = InputFile::Open(path, links);
  return file ? file->ReadAll() : file.Failure();
}

Result<std::string> ReadHostFile(const HostPath& path, const FileIdentity& expected) {
  const Result<InputFile> file = InputFile::Open(path, expected);
  return file ? file->ReadAll() : file.Failure();
}

Status WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return Error::FromErrno();
    if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
  }
  return {};
}

FileReplacement::FileReplacement(const HostPath& path, FoundFile target, FileRules rules,
                                 std::optional<FileIdentity> expected)
    : path_(path),
      target_(std::move(target.path)),
      folder_(std::move(target.folder)),
      name_(std::move(target.name)),
      rules_(rules),
      expected_(std::move(expected)) {
  identity_.linkTarget = std::move(target.linkTarget);
  if (!target.exists) return;
  found_ = IdentityOf(target.status, identity_.linkTarget);
  foundMode_ = target.status.st_mode & ALLPERMS;
  foundOwner_ = target.status.st_uid;
  foundGroup_ = target.status.st_gid;
}

FileReplacement::~FileReplacement() {
  if (!temporary_.empty()) unlinkat(folder_.Get(), temporary_.c_str(), 0);
}

Result<FileReplacement> FileReplacement::Begin(const HostPath& path, FileRules rules,
                                               const std::optional<FileIdentity>& expected) {
  Result<FoundFile> target = FoundFile::Open(path, rules.links, expected);
  if (!target) return target.Failure();
  return Begin(path, *std::move(target), rules, expected);
}

Result<FileReplacement> FileReplacement::Begin(const HostPath& path, FoundFile target, FileRules rules,
                                               const std::optional<FileIdentity>& expected) {
  const bool exists = target.exists;
  const bool ownedElsewhere = exists && target.status.st_uid != geteuid() && geteuid() != 0;
  // Another user's file in the place of a private one is no file of ours to keep: it is replaced as the folder
  // allows, whatever its mode.
  const bool planted = ownedElsewhere && rules.access == Access::Private;
  if (exists && !planted && IsReadOnly(target.folder.Get(), target.name, target.status)) return ReadOnly();
  struct stat folder {};
  if (fstat(target.folder.Get(), &folder) != 0) return Error::FromErrno();
  const bool sticky = (folder.st_mode & S_ISVTX) != 0;
  const bool hardLinked = exists && target.status.st_nlink > 1;

  FileReplacement replacement(path, std::move(target), rules, expected);
  // Only a rename keeps the file whole whatever happens, so the content goes in place only where it must.
  // A sticky folder lets nobody but the owner rename another file over it.
  replacement.inPlace_ = exists && ((rules.access == Access::Shared && (sticky || ownedElsewhere)) ||
                                    (rules.links == Links::Follow && (hardLinked || (sticky && ownedElsewhere))));
  if (!replacement.inPlace_) {
    const Status aside = replacement.OpenAside();
    // A folder that takes no new file may still hold a file that the user may write.
    const bool closedFolder = !aside && (aside.Failure().code == std::errc::permission_denied ||
                                         aside.Failure().code == std::errc::operation_not_permitted);
    if (!aside && !(closedFolder && exists && rules.links == Links::Follow)) return aside.Failure();
    replacement.inPlace_ = !aside;
  }
  if (replacement.inPlace_) {
    replacement.file_ = FileDescriptor(memfd_create("vorn-replacement", MFD_CLOEXEC));
    if (!replacement.file_) return Error::FromErrno();
    replacement.identity_.device = replacement.found_->device;
    replacement.identity_.inode = replacement.found_->inode;
  }
  return replacement;
}

// An unnamed file in the target's folder where the file system has them, else one of a name that nobody uses.
Status FileReplacement::OpenAside() {
  const bool exists = found_.has_value();
  const mode_t most = rules_.mostPermissions.value_or(ACCESSPERMS);
  // Nobody else may open it before it has the mode that it is meant to have.
  const mode_t mode = exists || rules_.access != Access::Kept ? kPrivateMode : kNewFileMode & most;
  // Without /proc only a privileged process can give an unnamed file a name.
  const bool linkable = geteuid() == 0 || access("/proc/self/fd", X_OK) == 0;
  if (linkable) file_ = FileDescriptor(openat(folder_.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (!file_ && (!linkable || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    const HostPath name = ".vorn-" + std::to_string(std::random_device()()) + ".tmp";
    // Known before it exists, so that no moment is left in which an interruption would leave it behind.
    registration_.emplace(FolderPath(target_) / name);
    file_ = FileDescriptor(openat(folder_.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file_) temporary_ = name;
  }
  if (!file_) {
    registration_.reset();
    return Error::FromErrno();
  }
  struct stat written {};
  if (fstat(file_.Get(), &written) != 0) return Error::FromErrno();
  identity_.device = written.st_dev;
  identity_.inode = written.st_ino;

  struct stat folder {};
  if (fstat(folder_.Get(), &folder) != 0) return Error::FromErrno();
  if (!exists || rules_.access == Access::Private) {
    SetNewFileMode(file_.Get(), rules_, folder);
    return {};
  }
  // Only root may give a file away, and some file systems know no modes; the content matters more than either.
  if (fchown(file_.Get(), foundOwner_, foundGroup_) != 0) std::ignore = fchown(file_.Get(), getuid(), foundGroup_);
  std::ignore = fchmod(file_.Get(), foundMode_ & (~ACCESSPERMS | most));
  return {};
}

Status FileReplacement::Write(std::string_view bytes) { return WriteAll(file_.Get(), bytes); }

// A link or another file put in the file's place meanwhile stays as it is too.
Status FileReplacement::CheckTargetUnchanged() const {
  if (expected_) return CheckHostFileIdentity(path_, *expected_);
  struct stat now {};
  if (fstatat(folder_.Get(), name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? Status() : Error::FromErrno();
  }
  // A rename replaces a link that stands in the file's place rather than writing through it, and a write in place
  // checks the file that it opens.
  if (rules_.links == Links::Refuse && S_ISLNK(now.st_mode)) return LinkRefused();
  return {};
}

Status FileReplacement::Commit(std::optional<FileTime> modified) {
  if (Status same = CheckTargetUnchanged(); !same) return same;
  if (inPlace_) {
    if (Status written = WriteInPlace(modified); !written) return written;
  } else {
    if (modified && futimens(file_.Get(), OnlyModified(*modified).data()) != 0) return Error::FromErrno();
    if (fsync(file_.Get()) != 0) return Error::FromErrno();
    if (Status renamed = Rename(); !renamed) return renamed;
    fsync(folder_.Get());
  }
  file_ = FileDescriptor();
  return {};
}

Status FileReplacement::Rename() {
  if (temporary_.empty()) {
    // The unnamed file gets a name only for as long as it takes to rename it.
    const HostPath name = ".vorn-" + std::to_string(std::random_device()()) + ".tmp";
    registration_.emplace(FolderPath(target_) / name);
    const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
    if (linkat(AT_FDCWD, self.c_str(), folder_.Get(), name.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
        linkat(file_.Get(), "", folder_.Get(), name.c_str(), AT_EMPTY_PATH) != 0) {
      return Error::FromErrno();
    }
    temporary_ = name;
  }
  if (renameat(folder_.Get(), temporary_.c_str(), folder_.Get(), name_.c_str()) != 0) return Error::FromErrno();
  temporary_.clear();
  registration_.reset();
  return {};
}

// Over the file itself, which keeps its inode, owner and mode. Nothing is touched before the room is there, and a
// write that fails all the same puts the old bytes back.
Status FileReplacement::WriteInPlace(std::optional<FileTime> modified) {
  const FileDescriptor file(openat(folder_.Get(), name_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) return errno == ELOOP ? LinkRefused() : Error::FromErrno();
  if (!IsFile(status, *found_)) return AnotherFile();
  const off_t end = lseek(file_.Get(), 0, SEEK_END);
  if (end < 0) return Error::FromErrno();
  const auto size = static_cast<uint64_t>(end);
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur) {
    return Error::FromCode(std::errc::file_too_large);
  }
  if (fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP) {
    return Error::FromErrno();
  }
  Result<std::string> old = ReadWhole(file.Get(), static_cast<uint64_t>(status.st_size));
  if (!old) return old.Failure();

  // From the first byte written to the last one put back, the file holds neither content whole.
  const EndingSignalsHeld whileMixed;
  Status written;
  std::string piece = BufferFor(kCopyPiece);
  for (uint64_t offset = 0; written && offset < size; offset += piece.size()) {
    const Result<size_t> got = ReadAt(file_.Get(), offset, {reinterpret_cast<uint8_t*>(piece.data()), piece.size()});
    written = got ? WriteAt(file.Get(), offset, std::string_view(piece).substr(0, *got)) : got.Failure();
  }
  if (written && ftruncate(file.Get(), end) != 0) written = Error::FromErrno();
  // Only the owner may give a file a time of its choosing; for anyone else who may write it the content comes first.
  if (written && modified && futimens(file.Get(), OnlyModified(*modified).data()) != 0 && errno != EPERM) {
    written = Error::FromErrno();
  }
  if (written && fsync(file.Get()) != 0) written = Error::FromErrno();
  if (!written) {
    std::ignore = WriteAt(file.Get(), 0, *old);
    std::ignore = ftruncate(file.Get(), status.st_size);
    const std::array<timespec, 2> times = {status.st_atim, status.st_mtim};
    std::ignore = futimens(file.Get(), times.data());
    std::ignore = fsync(file.Get());
  }
  return written;
}

Status ReplaceHostFile(const HostPath& path, std::string_view bytes, std::optional<FileTime> modified,
                       FileRules rules) {
  Result<FileReplacement> replacement = FileReplacement::Begin(path, rules);
  if (!replacement) return replacement.Failure();
  if (Status written = replacement->Write(bytes); !written) return written;
  return replacement->Commit(modified);
}

Result<FileIdentity> ReplaceHostFile(const HostPath& path, const FileIdentity& expected, std::string_view bytes) {
  Result<FileReplacement> replacement = FileReplacement::Begin(path, Links::Follow, expected);
  if (!replacement) return replacement.Failure();
  if (Status written = replacement->Write(bytes); !written) return written.Failure();
  if (Status committed = replacement->Commit(); !committed) return committed.Failure();
  return replacement->Identity();
}

Status AppendHostFile(const HostPath& path, std::string_view bytes, FileRules rules) {
  // Without a reader at its other end, a pipe refuses to open rather than blocking.
  const int noLink = rules.links == Links::Refuse ? O_NOFOLLOW : 0;
  const FileDescriptor folder = OpenFolderOf(path);
  if (!folder) return Error::FromErrno();
  const HostPath name = path.filename();
  const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | noLink;
  FileDescriptor file(openat(folder.Get(), name.c_str(), flags));
  if (!file && errno == ENOENT) {
    // Nobody else may open it before it has the mode that it is meant to have.
    const mode_t most = rules.mostPermissions.value_or(ACCESSPERMS);
    const mode_t mode = rules.access == Access::Kept ? kNewFileMode & most : kPrivateMode;
    file = FileDescriptor(openat(folder.Get(), name.c_str(), flags | O_CREAT | O_EXCL, mode));
    struct stat status {};
    if (file && fstat(folder.Get(), &status) == 0) SetNewFileMode(file.Get(), rules, status);
    if (!file && errno == EEXIST) file = FileDescriptor(openat(folder.Get(), name.c_str(), flags));
  }
  if (!file) return errno == ELOOP && noLink != 0 ? LinkRefused() : Error::FromErrno();
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) return Error::FromErrno();
  if (!S_ISREG(status.st_mode)) return NotRegular();
  if (IsReadOnly(folder.Get(), name, status)) return ReadOnly();

  if (Status locked = LockWithin(file.Get(), LOCK_EX, path); !locked) return locked;
  // Under the lock nobody else of the suite adds to the file, so its end now is where these bytes begin.
  const off_t end = lseek(file.Get(), 0, SEEK_END);
  if (end < 0) return Error::FromErrno();
  Status written = WriteAll(file.Get(), bytes);
  if (written && fsync(file.Get()) != 0) written = Error::FromErrno();
  if (!written) std::ignore = ftruncate(file.Get(), end);
  return written;
}

FolderLock::FolderLock(const HostPath& fileInFolder) : folder_(OpenFolderOf(FollowLinks(fileInFolder))) {
  if (folder_) held_ = LockWithin(folder_.Get(), LOCK_EX, fileInFolder);
}

Status UpdateHostFile(const HostPath& path, const FileChange& change, std::optional<FileTime> modified,
                      FileRules rules) {
  const FolderLock lock(path);
  if (!lock.Held()) return lock.Held();
  // Read under the lock, through the descriptor whose file is then replaced, so that no other is read or written.
  Result<FoundFile> target = FoundFile::Open(path, rules.links, std::nullopt);
  if (!target) return target.Failure();
  std::string before;
  const bool planted = rules.access == Access::Private && target->exists && target->status.st_uid != geteuid();
  if (target->exists && !target->file && !planted) return Error::FromCode(std::errc::permission_denied);
  if (target->file) {
    const auto size = static_cast<uint64_t>(target->status.st_size);
    if (size > kLargestFile) return Error::FromCode(std::errc::file_too_large);
    Result<std::string> read = ReadWhole(target->file.Get(), size);
    if (!read) return read.Failure();
    before = *std::move(read);
  }
  std::string content = before;
  if (Status changed = change(content); !changed) return changed;
  if (content == before) return {};
  Result<FileReplacement> replacement = FileReplacement::Begin(path, *std::move(target), rules, std::nullopt);
  if (!replacement) return replacement.Failure();
  if (Status written = replacement->Write(content); !written) return written;
  return replacement->Commit(modified);
}

Status SetHostFileTime(const HostPath& path, FileTime modified) {
  if (utimensat(AT_FDCWD, path.c_str(), OnlyModified(modified).data(), 0) != 0) return Error::FromErrno();
  return {};
}

}  // namespace vorn
