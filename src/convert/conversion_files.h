// The input and the output file of a conversion. Neither holds more than a small part of its file in memory.
#pragma once

#include <future>
#include <string>
#include <string_view>

#include "platform/dos/host_file.h"

namespace vorn::convert {

class InputFile {
 public:
  static Result<InputFile> Open(const HostPath& path);

  uint64_t Size() const { return size_; }
  // Fewer bytes at the file's end.
  Result<std::string> Read(uint64_t offset, size_t count) const;

 private:
  InputFile(FileDescriptor file, uint64_t size) : file_(std::move(file)), size_(size) {}

  FileDescriptor file_;
  uint64_t size_;
};

// An existing file of that name stays as it is until Commit. A full buffer goes to the disk while the next one fills,
// so a failure may be reported by a later call. After a failure nothing more is written.
class OutputFile {
 public:
  explicit OutputFile(FileReplacement file) : file_(std::move(file)) {}
  OutputFile(const OutputFile&) = delete;

  uint64_t Size() const { return size_; }
  Status Write(std::string_view bytes);
  // Writes over the first bytes, as for a header whose numbers are only known at the end.
  Status RewriteStart(std::string_view bytes);
  // Puts what could be written in place, also when the rest could not.
  Status Commit();

 private:
  Status StartWriting();
  Status FinishWriting();
  Status Flush();

  FileReplacement file_;
  std::string filling_;
  std::string leaving_;
  uint64_t size_ = 0;
  Status status_;
  std::future<Status> writing_;  // Last, so that it ends before what it uses.
};

}  // namespace vorn::convert
