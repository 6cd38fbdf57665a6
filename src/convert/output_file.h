// The output file of a conversion, of which only a small part is ever in memory.
#pragma once

#include <future>
#include <string>
#include <string_view>

#include "platform/dos/host_file.h"

namespace vorn::convert {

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
  // Puts the new content in the old file's place once all of it has been written. Without a Commit, or when it fails,
  // the old file stays as it was, and no file is made where there was none.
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
