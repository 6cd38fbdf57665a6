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

// What a write does with a symbolic link in the file's place. A file that the user names (a document, a picture, a
// converter's output, a printout) is written through it. A file that the suite makes for itself refuses it, so that
// whoever may create files beside a shared one cannot make the next reader overwrite another file. Such a file is
// opened without following a link and read through that one descriptor.
enum class Links { Follow, Refuse };

// A regular file, open for reading. Devices and pipes are refused: they could block or never end.
class InputFile {
 public:
  static Result<InputFile> Open(const HostPath& path);
  // Only while the path still leads to that file; see FileIdentity.
  static Result<InputFile> Open(const HostPath& path, const FileIdentity& expected);
  // Without following a link in the file's own place, when refused.
  static Result<InputFile> Open(const HostPath& path, Links links);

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
// A file of the suite's own: a link in its place is refused, as on writing.
Result<std::string> ReadHostFile(const HostPath& path, Links links);
// Through the one descriptor that was found to be that file.
Result<std::string> ReadHostFile(const HostPath& path, const FileIdentity& expected);

Status WriteAll(int descriptor, std::string_view bytes);

// Who may read and write a file, which decides the mode that it is created with and that its replacement gets.
enum class Access {
  // A new file as the umask makes it; a replacement keeps the owner, group and mode of the file that it replaces.
  Kept,
  // The user's alone (0600), also where another user's file stood in its place.
  Private,
  // Writable for all who may write its folder (the folder's group where that may write it). A replacement keeps
  // owner, group and mode: where a rename could not keep the owner, or may not replace another user's file in a
  // sticky folder, the file is written in place, with its old bytes put back when that fails.
  Shared,
};

// How a file is written. A policy for links alone converts to it, for the writers that need nothing else.
struct FileRules {
  constexpr FileRules(Links policy = Links::Follow)  // NOLINT(google-explicit-constructor): see above.
      : links(policy) {}
  constexpr FileRules(Links policy, Access who, std::optional<uint32_t> most = std::nullopt)
      : links(policy), access(who), mostPermissions(most) {}

  Links links = Links::Follow;
  Access access = Access::Kept;
  // For a file that holds another one's bytes (a backup, an audit file): permission bits it may have at most.
  std::optional<uint32_t> mostPermissions;
};

constexpr FileRules kPrivateFile{Links::Refuse, Access::Private};
constexpr FileRules kSharedFile{Links::Refuse, Access::Shared};

// The permission bits of a regular file, for a copy that must be no more readable than it.
std::optional<uint32_t> HostFilePermissions(const HostPath& path);

// A file found in its folder and opened without following a link in its own place.
struct FoundFile;

// Writes a file's new content aside. The file itself changes in one step, at Commit, or not at all: a replacement
// abandoned before then leaves the old file byte for byte, and no file where there was none.
//
// The new content goes to an unnamed file in the target's folder, which gets a name only to be renamed into the
// target's place, so that not even a killed program leaves it behind. Where a rename would break a hard link of a
// file that the user names, or its folder takes no new file, the content waits in memory instead and is written
// over the file itself at Commit; a write that fails there puts the old bytes back.
//
// It keeps the mode, as the rules say. A read-only file is refused. With an expected identity the file must still be
// that one, both at Begin and at Commit, and a link is followed only where one led there at load, to the same file;
// the rules' link policy is then not asked.
class FileReplacement {
 public:
  static Result<FileReplacement> Begin(const HostPath& path, FileRules rules = {},
                                       const std::optional<FileIdentity>& expected = std::nullopt);
  FileReplacement(FileReplacement&&) = default;
  ~FileReplacement();

  Status Write(std::string_view bytes);
  Status Commit(std::optional<FileTime> modified = std::nullopt);
  // Where the new content is written, from its start.
  int Descriptor() const { return file_.Get(); }
  // Of the file that is in the path's place once the replacement is committed.
  const FileIdentity& Identity() const { return identity_; }

 private:
  FileReplacement(const HostPath& path, FoundFile found, FileRules rules, std::optional<FileIdentity> expected);
  static Result<FileReplacement> Begin(const HostPath& path, FoundFile found, FileRules rules,
                                       const std::optional<FileIdentity>& expected);
  friend Status UpdateHostFile(const HostPath& path, const std::function<Status(std::string& content)>& change,
                               std::optional<FileTime> modified, FileRules rules);

  Status OpenAside();
  Status CheckTargetUnchanged() const;
  Status Rename();
  Status WriteInPlace(std::optional<FileTime> modified);

  HostPath path_;    // As given.
  HostPath target_;  // The file itself, links followed.
  FileDescriptor folder_;
  HostPath name_;                      // In the folder.
  std::optional<FileIdentity> found_;  // The file that was there at Begin.
  uint32_t foundMode_ = 0;
  uint32_t foundOwner_ = 0;
  uint32_t foundGroup_ = 0;
  FileRules rules_;
  std::optional<FileIdentity> expected_;
  bool inPlace_ = false;
  FileDescriptor file_;  // The new content; open until the replacement is committed.
  HostPath temporary_;   // Only while the content has a name in the folder.
  std::optional<TemporaryFileRegistration> registration_;
  FileIdentity identity_;
};

Status ReplaceHostFile(const HostPath& path, std::string_view bytes, std::optional<FileTime> modified = std::nullopt,
                       FileRules rules = {});
// Gives the identity of the file that took the old one's place, which later writes expect in turn.
Result<FileIdentity> ReplaceHostFile(const HostPath& path, const FileIdentity& expected, std::string_view bytes);

// Adds the bytes at the end of the file, which is made when it is missing. The file is locked meanwhile (see
// LockWithin), and keeps its owner and inode. The bytes reach it whole or not at all: a write that fails is taken back.
Status AppendHostFile(const HostPath& path, std::string_view bytes, FileRules rules);

// Keeps other processes of the suite from changing the files of a folder. The folder is locked rather than the file,
// which a replacement exchanges. Do not nest locks, and open no box while holding one. A lock that another process
// keeps is waited for a few seconds at most (see LockWithin); a folder that cannot be opened has no lock to wait for.
class FolderLock {
 public:
  explicit FolderLock(const HostPath& fileInFolder);
  // Fails when another process kept the lock.
  Status Held() const { return held_; }

 private:
  FileDescriptor folder_;
  Status held_;
};

// Reads, changes and replaces a shared file under the lock. A missing file counts as empty, an error from `change`
// leaves the file alone, and unchanged content is not written.
using FileChange = std::function<Status(std::string& content)>;
Status UpdateHostFile(const HostPath& path, const FileChange& change, std::optional<FileTime> modified = std::nullopt,
                      FileRules rules = {});

Status SetHostFileTime(const HostPath& path, FileTime modified);

}  // namespace vorn
