/*
 * Serves bytes from memory or from a file through the same unread_ view. Byte and Take use that
 * view up and call Refill once it is empty, as refilling overwrites the buffer the view points
 * into. Skip can also move the file offset without reading. bytesRead_ counts what was consumed,
 * not what was buffered.
 */
#include "picview/cgm/metafile_input.h"

#include <algorithm>

#include "platform/dos/bytes.h"

namespace vorn::cgm {

size_t MetafileInput::Take(size_t count, std::string& out) {
  size_t taken = 0;
  while (taken < count && (!unread_.empty() || Refill())) {
    const std::string_view part = unread_.substr(0, count - taken);
    out += part;
    unread_.remove_prefix(part.size());
    taken += part.size();
  }
  bytesRead_ += taken;
  return taken;
}

// What lies beyond the buffer is not read at all, and a file that ends before is found at the next read.
size_t MetafileInput::Skip(size_t count) {
  size_t skipped = std::min(count, unread_.size());
  unread_.remove_prefix(skipped);
  if (file_ && skipped < count) {
    // With 100 bytes unread, 150 more in the file and a count of 300, the result is 250. The inner
    // minimum keeps the unsigned subtraction from wrapping.
    const uint64_t left = file_->Size() - std::min(file_->Size(), fileOffset_);
    const uint64_t beyond = std::min<uint64_t>(count - skipped, left);
    fileOffset_ += beyond;
    skipped += static_cast<size_t>(beyond);
  }
  bytesRead_ += skipped;
  return skipped;
}

// A lone last byte is consumed and counted, yet gives no word.
std::optional<uint16_t> MetafileInput::Word() {
  const int high = Byte();
  const int low = Byte();
  if (low < 0) return std::nullopt;
  return static_cast<uint16_t>(high << 8 | low);
}

int MetafileInput::Byte() {
  if (unread_.empty() && !Refill()) return -1;
  const auto byte = static_cast<unsigned char>(unread_.front());
  unread_.remove_prefix(1);
  ++bytesRead_;
  return byte;
}

bool MetafileInput::Refill() {
  if (!file_) return false;
  const Result<size_t> got = file_->ReadInto(fileOffset_, buffer_);
  readFailed_ = readFailed_ || !got;
  if (!got || *got == 0) return false;
  fileOffset_ += *got;
  unread_ = AsText(std::span(buffer_).first(*got));
  return true;
}

}  // namespace vorn::cgm
