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

Result<InputFile> InputFile::Open(const HostPath& path) {
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) return Error::FromErrno();
  if (!S_ISREG(status.st_mode)) return Error{"Not a regular file"};
  return InputFile(std::move(file), static_cast<uint64_t>(status.st_size));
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

Status WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return Error::FromErrno();
    if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
  }
  return {};
}

FileReplacement::FileReplacement(HostPath target, HostPath temporary, TemporaryFileRegistration registration,
                                 FileDescriptor file, Links links)
    : target_(std::move(target)),
      temporary_(std::move(temporary)),
      registration_(std::move(registration)),
      file_(std::move(file)),
      links_(links) {}

FileReplacement::~FileReplacement() {
  if (file_) unlink(temporary_.c_str());
}

Result<FileReplacement> FileReplacement::Begin(const HostPath& path, Links links) {
  if (path.empty()) return Error::FromCode(std::errc::no_such_file_or_directory);
  if (Status refused = RefuseLink(path, links); !refused) return refused.Failure();
  HostPath target = links == Links::Follow ? FollowLinks(path) : path;
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Error::FromErrno();
  if (exists && !S_ISREG(old.st_mode)) return Error{"Not a regular file"};
  if (exists && IsReadOnly(target, old)) return Error{"The file is read-only", std::errc::permission_denied};

  HostPath temporary = target.parent_path() / (".vorn-" + std::to_string(std::random_device()()) + ".tmp");
  // Known before it exists, so that no moment is left in which an interruption would leave it behind.
  TemporaryFileRegistration registration(temporary);
  FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666));
  if (!file) return Error::FromErrno();
  if (exists) {
    // Only root may give a file away, and some file systems know no modes; the content matters more than either.
    if (fchown(file.Get(), old.st_uid, old.st_gid) != 0) std::ignore = fchown(file.Get(), getuid(), old.st_gid);
    fchmod(file.Get(), old.st_mode & ALLPERMS);
  }
  return FileReplacement(std::move(target), std::move(temporary), std::move(registration), std::move(file), links);
}

Status FileReplacement::Write(std::string_view bytes) { return WriteAll(file_.Get(), bytes); }

Status FileReplacement::Commit(std::optional<FileTime> modified) {
  if (modified && futimens(file_.Get(), OnlyModified(*modified).data()) != 0) return Error::FromErrno();
  // A link put in the file's place meanwhile stays as it is too.
  if (Status refused = RefuseLink(target_, links_); !refused) return refused;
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
