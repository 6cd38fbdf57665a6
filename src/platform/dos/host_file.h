// Files by their host paths: reading, safe replacement, locks and time stamps.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dos/interrupted_files.h"
#include "platform/dos/result.h"

namespace vorn {

using HostPath = std::filesystem::path;

// An open file that closes with its owner.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FileDescriptor();

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

// The time of a file's last change, at the host's full resolution.
struct FileTime {
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  auto operator<=>(const FileTime&) const = default;  // NOLINT(modernize-use-nullptr): misreads the implied 0.
};

// What is known of a regular file without reading it. It differs after every change, so it can guard a cache.
struct FileInfo {
  FileTime modified;
  FileTime statusChanged;
  uint64_t size = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  bool readOnly = false;  // No write bit, or no right to write. It binds root too.
  bool program = false;   // The user may run it.
  bool operator==(const FileInfo&) const = default;
};

std::optional<FileInfo> HostFileInfo(const HostPath& path);

// Which file a name led to when it was read. A write or a copy that expects it refuses, and changes nothing, when
// another file has taken the name's place, when a symbolic link stands where there was none, or when the link leads
// elsewhere: the file that was read is the only one it may touch.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  std::optional<HostPath> linkTarget;  // Where the name led, all links followed, when it was a symbolic link.
  bool operator==(const FileIdentity&) const = default;
};

// Taken on a descriptor of the regular file itself.
Result<FileIdentity> HostFileIdentity(const HostPath& path);
// Fails, with a message that says what took the file's place, unless the path still leads to that file.
Status CheckHostFileIdentity(const HostPath& path, const FileIdentity& expected);

// A regular file, open for reading. Devices and pipes are refused: they could block or never end.
class InputFile {
 public:
  static Result<InputFile> Open(const HostPath& path);
  // Only while the path still leads to that file; see FileIdentity.
  static Result<InputFile> Open(const HostPath& path, const FileIdentity& expected);

  uint64_t Size() const { return size_; }
  // Fewer bytes at the file's end.
  Result<std::string> Read(uint64_t offset, size_t count) const;
  // Into the buffer, from its start; gives how many bytes the file had there.
  Result<size_t> ReadInto(uint64_t offset, std::span<uint8_t> buffer) const;
  Result<std::string> ReadAll() const;

 private:
  InputFile(FileDescriptor file, uint64_t size) : file_(std::move(file)), size_(size) {}

  FileDescriptor file_;
  uint64_t size_;
};

Result<std::string> ReadHostFile(const HostPath& path);
// Through the one descriptor that was found to be that file.
Result<std::string> ReadHostFile(const HostPath& path, const FileIdentity& expected);

Status WriteAll(int descriptor, std::string_view bytes);

// What a write does with a symbolic link in the file's place. A file that the user names (a document, a picture, a
// converter's output, a printout) is written through it. A file that the suite makes for itself refuses it, so that
// whoever may create files beside a shared one cannot make the next reader overwrite another file.
enum class Links { Follow, Refuse };

// Writes a file's new content beside it. The file itself changes in one step, at Commit, or not at all.
// It keeps its mode. A read-only file is refused. With an expected identity the file must still be that one, both at
// Begin and at Commit, and a link is followed only where one led there at load, to the same file; `links` is not
// asked.
class FileReplacement {
 public:
  static Result<FileReplacement> Begin(const HostPath& path, Links links = Links::Follow,
                                       const std::optional<FileIdentity>& expected = std::nullopt);
  FileReplacement(FileReplacement&&) = default;
  ~FileReplacement();

  Status Write(std::string_view bytes);
  Status Commit(std::optional<FileTime> modified = std::nullopt);
  int Descriptor() const { return file_.Get(); }
  // Of the file that is in the path's place once the replacement is committed.
  const FileIdentity& Identity() const { return identity_; }

 private:
  FileReplacement(HostPath path, HostPath target, HostPath temporary, TemporaryFileRegistration registration,
                  FileDescriptor file, Links links, std::optional<FileIdentity> expected, FileIdentity identity);

  HostPath path_;    // As given.
  HostPath target_;  // The file itself.
  HostPath temporary_;
  TemporaryFileRegistration registration_;
  FileDescriptor file_;  // Open until the replacement is committed.
  Links links_;
  std::optional<FileIdentity> expected_;
  FileIdentity identity_;
};

Status ReplaceHostFile(const HostPath& path, std::string_view bytes, std::optional<FileTime> modified = std::nullopt,
                       Links links = Links::Follow);
// Gives the identity of the file that took the old one's place, which later writes expect in turn.
Result<FileIdentity> ReplaceHostFile(const HostPath& path, const FileIdentity& expected, std::string_view bytes);

// Adds the bytes at the end of the file, which is made when it is missing. The file is locked meanwhile, and keeps
// its owner and inode. The bytes reach it whole or not at all: a write that fails is taken back.
Status AppendHostFile(const HostPath& path, std::string_view bytes, Links links);

// Keeps other processes of the suite from changing the files of a folder. The folder is locked rather than the file,
// which a replacement exchanges. Do not nest locks, and open no box while holding one.
class FolderLock {
 public:
  explicit FolderLock(const HostPath& fileInFolder);

 private:
  FileDescriptor folder_;
};

// Reads, changes and replaces a shared file under the lock. A missing file counts as empty, an error from `change`
// leaves the file alone, and unchanged content is not written.
using FileChange = std::function<Status(std::string& content)>;
Status UpdateHostFile(const HostPath& path, const FileChange& change, std::optional<FileTime> modified = std::nullopt,
                      Links links = Links::Follow);

Status SetHostFileTime(const HostPath& path, FileTime modified);

}  // namespace vorn
