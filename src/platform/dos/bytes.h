// Bounds-checked reading and writing of stored records. Numbers are little-endian unless named otherwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// Pixels are unsigned bytes and file contents are characters; these give the one as the other.
inline std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Reading past the end gives zeros and clears Ok(), so a record is read whole and checked once.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool Ok() const { return ok_; }
  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }
  std::string_view Rest() const { return bytes_.substr(position_); }

  void Seek(size_t position) {
    ok_ = ok_ && position <= bytes_.size();
    position_ = std::min(position, bytes_.size());
  }
  void Skip(size_t count) { Bytes(count); }

  // The next bytes; fewer than asked for at the end.
  std::string_view Bytes(size_t count) {
    const std::string_view taken = bytes_.substr(position_, count);
    ok_ = ok_ && taken.size() == count;
    position_ += taken.size();
    return taken;
  }

  // A field of fixed width that holds a text up to its NUL: at most width - 1 characters.
  std::string Text(size_t width) {
    const std::string_view field = Bytes(width).substr(0, width - 1);
    return std::string(field.substr(0, field.find('\0')));
  }

  uint8_t U8() {
    const std::string_view byte = Bytes(1);
    return byte.empty() ? 0 : static_cast<uint8_t>(byte[0]);
  }
  uint16_t U16() {
    const unsigned low = U8();
    return static_cast<uint16_t>(low | unsigned{U8()} << 8);
  }
  uint32_t U32() {
    const uint32_t low = U16();
    return low | uint32_t{U16()} << 16;
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }

  uint16_t BigU16() {
    const unsigned high = U8();
    return static_cast<uint16_t>(high << 8 | U8());
  }
  uint32_t BigU32() {
    const uint32_t high = BigU16();
    return high << 16 | BigU16();
  }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

class ByteWriter {
 public:
  const std::string& Data() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

  void Bytes(std::string_view bytes) { bytes_ += bytes; }
  void Zeros(size_t count) { bytes_.append(count, '\0'); }

  // A field of fixed width: at most width - 1 characters, then zeros. Callers refuse what must not be cut.
  void Text(std::string_view text, size_t width) {
    text = text.substr(0, width - 1);
    Bytes(text);
    Zeros(width - text.size());
  }

  void U8(unsigned value) { bytes_ += static_cast<char>(value); }
  void U16(unsigned value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(uint32_t value) {
    U16(value);
    U16(value >> 16);
  }
  void I16(int value) { U16(static_cast<unsigned>(value)); }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }

 private:
  std::string bytes_;
};

}  // namespace vorn
