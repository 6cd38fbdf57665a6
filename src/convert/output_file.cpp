/*
 * Collects output in one buffer while a background task writes the other, so a conversion need not
 * wait for each write. Write hands over a full buffer through StartWriting, which first waits for
 * the task before it. RewriteStart and Commit flush both buffers before they touch the file.
 */
#include "convert/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace vorn::convert {
namespace {

constexpr size_t kBufferSize = size_t{1} << 20;

}  // namespace

Status OutputFile::Write(std::string_view bytes) {
  filling_ += bytes;
  size_ += bytes.size();
  return filling_.size() < kBufferSize ? Status() : StartWriting();
}

Status OutputFile::RewriteStart(std::string_view bytes) {
  if (Status flushed = Flush(); !flushed) return flushed;
  // The task writes at the same file position, so the flush must come first; the seek to the end
  // lets later writes append again.
  lseek(file_.Descriptor(), 0, SEEK_SET);
  Status written = file_.Write(bytes);
  lseek(file_.Descriptor(), 0, SEEK_END);
  return written;
}

Status OutputFile::Commit() {
  if (Status flushed = Flush(); !flushed) return flushed;
  return file_.Commit();
}

Status OutputFile::StartWriting() {
  if (!FinishWriting()) return status_;
  std::swap(filling_, leaving_);
  filling_.clear();
  writing_ = std::async([this] {
    Status written = file_.Write(leaving_);
    // So that little is left to wait for at the commit.
    sync_file_range(file_.Descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return written;
  });
  return {};
}

Status OutputFile::FinishWriting() {
  // A future can be read only once, so the result is kept for later calls.
  if (writing_.valid()) status_ = writing_.get();
  return status_;
}

Status OutputFile::Flush() { return StartWriting() ? FinishWriting() : status_; }

}  // namespace vorn::convert
