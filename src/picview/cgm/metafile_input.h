// The bytes of a metafile, taken from its file through one small buffer, or from memory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/host_file.h"

namespace vorn::cgm {

class MetafileInput {
 public:
  static constexpr size_t kBufferSize = 2048;

  // The bytes must outlive the input.
  explicit MetafileInput(std::string_view bytes) : unread_(bytes) {}
  // Read from its start. The file must outlive the input; a file that cannot be read further ends there, and says so.
  explicit MetafileInput(const InputFile& file) : file_(&file) {}
  MetafileInput(const MetafileInput&) = delete;

  // Appends the next `count` bytes to `out`, fewer at the end; gives how many.
  size_t Take(size_t count, std::string& out);
  // Gives how many bytes there were to skip.
  size_t Skip(size_t count);
  // The next two bytes as a big-endian word; none at the end.
  std::optional<uint16_t> Word();
  // Since the start.
  uint64_t BytesRead() const { return bytesRead_; }
  // Whether the input ended because its file could not be read, rather than at the file's end.
  bool ReadFailed() const { return readFailed_; }

 private:
  // -1 at the end.
  int Byte();
  // False at the end.
  bool Refill();

  const InputFile* file_ = nullptr;
  uint64_t fileOffset_ = 0;
  std::array<uint8_t, kBufferSize> buffer_{};
  std::string_view unread_;  // Of the buffer, or of the bytes in memory.
  uint64_t bytesRead_ = 0;
  bool readFailed_ = false;
};

}  // namespace vorn::cgm
