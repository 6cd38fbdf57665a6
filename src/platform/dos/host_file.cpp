#include "platform/dos/host_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <tuple>

#include "platform/dos/large_buffer.h"

namespace vorn {
namespace {

// Offsets in our formats have 32 bits.
constexpr uint64_t kLargestFile = std::numeric_limits<int32_t>::max();
constexpr int kMostLinks = 40;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool IsReadOnly(const HostPath& path, const struct stat& status) {
  return (status.st_mode & kWriteBits) == 0 || access(path.c_str(), W_OK) != 0;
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

Error LinkRefused() {
  return Error{"A symbolic link stands in the file's place", std::errc::too_many_symbolic_link_levels};
}

Status RefuseLink(const HostPath& path, Links links) {
  struct stat status {};
  if (links == Links::Refuse && lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return LinkRefused();
  return {};
}

FileDescriptor OpenFolderOf(const HostPath& file) {
  const HostPath folder = file.has_parent_path() ? file.parent_path() : ".";
  return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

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

bool IsLink(const HostPath& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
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

// The file that the path names, opened without following a link in its own place: whatever the checks find true of
// the descriptor stays true of what is read or written through it.
struct OpenedTarget {
  HostPath path;  // Links followed.
  FileDescriptor file;
  struct stat status {};
};

Result<OpenedTarget> OpenTarget(const HostPath& path, const FileIdentity& expected) {
  Result<HostPath> target = ExpectedTarget(path, expected);
  if (!target) return target.Failure();
  OpenedTarget opened;
  opened.path = *std::move(target);
  opened.file = FileDescriptor(open(opened.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!opened.file) {
    if (errno == ENOENT) return FileGone();
    return errno == ELOOP ? NewLink() : Error::FromErrno();
  }
  if (fstat(opened.file.Get(), &opened.status) != 0) return Error::FromErrno();
  if (opened.status.st_dev != expected.device || opened.status.st_ino != expected.inode) return AnotherFile();
  return opened;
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

}  // namespace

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
                  .readOnly = IsReadOnly(path, status),
                  .program = access(path.c_str(), X_OK) == 0};
}

Result<FileIdentity> HostFileIdentity(const HostPath& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) return Error::FromErrno();
  if (!S_ISREG(status.st_mode)) return Error{"Not a regular file"};
  FileIdentity identity{.device = status.st_dev, .inode = status.st_ino};
  if (IsLink(path)) identity.linkTarget = FollowLinks(path).lexically_normal();
  // What the name leads to now must be what was opened, or the identity would mix two files.
  if (Status same = CheckHostFileIdentity(path, identity); !same) return same.Failure();
  return identity;
}

Status CheckHostFileIdentity(const HostPath& path, const FileIdentity& expected) {
  const Result<OpenedTarget> target = OpenTarget(path, expected);
  return target ? Status() : target.Failure();
}

Result<InputFile> InputFile::Open(const HostPath& path) {
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) return Error::FromErrno();
  if (!S_ISREG(status.st_mode)) return Error{"Not a regular file"};
  return InputFile(std::move(file), static_cast<uint64_t>(status.st_size));
}

Result<InputFile> InputFile::Open(const HostPath& path, const FileIdentity& expected) {
  Result<OpenedTarget> target = OpenTarget(path, expected);
  if (!target) return target.Failure();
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
  size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t got =
        pread(file_.Get(), &buffer[filled], buffer.size() - filled, static_cast<off_t>(offset + filled));
    if (got == 0) break;
    if (got > 0) filled += static_cast<size_t>(got);
    if (got < 0 && errno != EINTR) return Error::FromErrno();
  }
  return filled;
}

Result<std::string> InputFile::ReadAll() const {
  if (size_ > kLargestFile) return Error::FromCode(std::errc::file_too_large);
  return Read(0, size_);
}

Result<std::string> ReadHostFile(const HostPath& path) {
  const Result<InputFile> file = InputFile::Open(path);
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

FileReplacement::FileReplacement(HostPath path, HostPath target, HostPath temporary,
                                 TemporaryFileRegistration registration, FileDescriptor file, Links links,
                                 std::optional<FileIdentity> expected, FileIdentity identity)
    : path_(std::move(path)),
      target_(std::move(target)),
      temporary_(std::move(temporary)),
      registration_(std::move(registration)),
      file_(std::move(file)),
      links_(links),
      expected_(std::move(expected)),
      identity_(std::move(identity)) {}

FileReplacement::~FileReplacement() {
  if (file_) unlink(temporary_.c_str());
}

Result<FileReplacement> FileReplacement::Begin(const HostPath& path, Links links,
                                               const std::optional<FileIdentity>& expected) {
  if (path.empty()) return Error::FromCode(std::errc::no_such_file_or_directory);
  HostPath target;
  struct stat old {};
  bool exists = true;
  if (expected) {
    Result<OpenedTarget> opened = OpenTarget(path, *expected);
    if (!opened) return opened.Failure();
    target = std::move(opened->path);
    old = opened->status;
  } else {
    if (Status refused = RefuseLink(path, links); !refused) return refused.Failure();
    target = links == Links::Follow ? FollowLinks(path) : path;
    exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Error::FromErrno();
  }
  if (exists && !S_ISREG(old.st_mode)) return Error{"Not a regular file"};
  if (exists && IsReadOnly(target, old)) return Error{"The file is read-only", std::errc::permission_denied};

  HostPath temporary = target.parent_path() / (".vorn-" + std::to_string(std::random_device()()) + ".tmp");
  // Known before it exists, so that no moment is left in which an interruption would leave it behind.
  TemporaryFileRegistration registration(temporary);
  FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666));
  if (!file) return Error::FromErrno();
  struct stat written {};
  if (fstat(file.Get(), &written) != 0) return Error::FromErrno();
  FileIdentity identity{.device = written.st_dev, .inode = written.st_ino};
  if (expected) identity.linkTarget = expected->linkTarget;
  if (exists) {
    // Only root may give a file away, and some file systems know no modes; the content matters more than either.
    if (fchown(file.Get(), old.st_uid, old.st_gid) != 0) std::ignore = fchown(file.Get(), getuid(), old.st_gid);
    fchmod(file.Get(), old.st_mode & ALLPERMS);
  }
  return FileReplacement(path, std::move(target), std::move(temporary), std::move(registration), std::move(file), links,
                         expected, std::move(identity));
}

Status FileReplacement::Write(std::string_view bytes) { return WriteAll(file_.Get(), bytes); }

Status FileReplacement::Commit(std::optional<FileTime> modified) {
  if (modified && futimens(file_.Get(), OnlyModified(*modified).data()) != 0) return Error::FromErrno();
  // A link or another file put in the file's place meanwhile stays as it is too.
  if (expected_) {
    if (Status same = CheckHostFileIdentity(path_, *expected_); !same) return same;
  } else if (Status refused = RefuseLink(target_, links_); !refused) {
    return refused;
  }
  if (fsync(file_.Get()) != 0 || rename(temporary_.c_str(), target_.c_str()) != 0) return Error::FromErrno();
  file_ = FileDescriptor();
  if (const FileDescriptor folder = OpenFolderOf(target_)) fsync(folder.Get());
  return {};
}

Status ReplaceHostFile(const HostPath& path, std::string_view bytes, std::optional<FileTime> modified, Links links) {
  Result<FileReplacement> replacement = FileReplacement::Begin(path, links);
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

Status AppendHostFile(const HostPath& path, std::string_view bytes, Links links) {
  // Without a reader at its other end, a pipe refuses to open rather than blocking.
  const int noLink = links == Links::Refuse ? O_NOFOLLOW : 0;
  FileDescriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | noLink, 0666));
  if (!file) return errno == ELOOP && noLink != 0 ? LinkRefused() : Error::FromErrno();
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) return Error::FromErrno();
  if (!S_ISREG(status.st_mode)) return Error{"Not a regular file"};
  if (IsReadOnly(path, status)) return Error{"The file is read-only", std::errc::permission_denied};

  while (flock(file.Get(), LOCK_EX) != 0) {
    if (errno != EINTR) return Error::FromErrno();
  }
  // Under the lock nobody else of the suite adds to the file, so its end now is where these bytes begin.
  const off_t end = lseek(file.Get(), 0, SEEK_END);
  if (end < 0) return Error::FromErrno();
  Status written = WriteAll(file.Get(), bytes);
  if (written && fsync(file.Get()) != 0) written = Error::FromErrno();
  if (!written) std::ignore = ftruncate(file.Get(), end);
  return written;
}

FolderLock::FolderLock(const HostPath& fileInFolder) : folder_(OpenFolderOf(FollowLinks(fileInFolder))) {
  while (folder_ && flock(folder_.Get(), LOCK_EX) != 0 && errno == EINTR) {
  }
}

Status UpdateHostFile(const HostPath& path, const FileChange& change, std::optional<FileTime> modified, Links links) {
  if (Status refused = RefuseLink(path, links); !refused) return refused;
  const FolderLock lock(path);
  Result<std::string> read = ReadHostFile(path);
  if (!read && !read.Failure().IsNotFound()) return read.Failure();
  const std::string before = std::move(read).ValueOr("");
  std::string content = before;
  if (Status changed = change(content); !changed) return changed;
  return content == before ? Status() : ReplaceHostFile(path, content, modified, links);
}

Status SetHostFileTime(const HostPath& path, FileTime modified) {
  if (utimensat(AT_FDCWD, path.c_str(), OnlyModified(modified).data(), 0) != 0) return Error::FromErrno();
  return {};
}

}  // namespace vorn
