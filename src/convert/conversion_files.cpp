/*
 * Reads the input by position and writes the output through two buffers, one filling while a
 * background task writes the other. StartWriting and FinishWriting hand the buffers over, and the
 * file is touched directly only after Flush has waited for the task. The first failure stays in
 * status_ and stops further writing.
 */
#include "convert/conversion_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace vorn::convert {
namespace {

constexpr size_t kBufferSize = size_t{1} << 20;

}  // namespace

Result<InputFile> InputFile::Open(const HostPath& path) {
  const std::optional<FileInfo> info = HostFileInfo(path);
  if (!info) return Error{"Not a regular file"};
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return Error::FromErrno();
  return InputFile(std::move(file), info->size);
}

Result<std::string> InputFile::Read(uint64_t offset, size_t count) const {
  // With a size of 100, offset 90 and count 20 give 10 bytes. Offset 150 is held to 100 and gives
  // none; without the inner min the unsigned subtraction would wrap.
  std::string bytes(std::min<uint64_t>(count, size_ - std::min(offset, size_)), '\0');
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = pread(file_.Get(), &bytes[filled], bytes.size() - filled, static_cast<off_t>(offset + filled));
    // The file may have shrunk since its size was taken; the resize below then drops the unfilled
    // rest.
    if (got == 0) break;
    if (got > 0) filled += static_cast<size_t>(got);
    if (got < 0 && errno != EINTR) return Error::FromErrno();
  }
  bytes.resize(filled);
  return bytes;
}

Status OutputFile::Write(std::string_view bytes) {
  filling_ += bytes;
  size_ += bytes.size();
  return filling_.size() < kBufferSize ? Status() : StartWriting();
}

Status OutputFile::RewriteStart(std::string_view bytes) {
  // The task shares the file position, so it must be done before the seek. The position goes back
  // to the end for later writes. Size() does not change, so the bytes must lie within what was
  // already written.
  if (Status flushed = Flush(); !flushed) return flushed;
  lseek(file_.Descriptor(), 0, SEEK_SET);
  Status written = file_.Write(bytes);
  lseek(file_.Descriptor(), 0, SEEK_END);
  return written;
}

Status OutputFile::Commit() {
  Status flushed = Flush();
  // When not a byte could be written, the old file is worth more than an empty one.
  if (lseek(file_.Descriptor(), 0, SEEK_END) == 0) return flushed;
  const Status committed = file_.Commit();
  // The earlier failure is reported even though the part that was written has been committed.
  return flushed ? committed : flushed;
}

Status OutputFile::StartWriting() {
  // The task reads leaving_, so the swap has to wait until it has ended.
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
  // A future gives its result once; later calls return the status kept here.
  if (writing_.valid()) status_ = writing_.get();
  return status_;
}

Status OutputFile::Flush() { return StartWriting() ? FinishWriting() : status_; }

}  // namespace vorn::convert
