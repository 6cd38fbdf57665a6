// Bitmap files too large to be held in memory, written sparsely so that they cost little disk: only the rows that are
// filled hold pixels, the others read as 0. Made by hand, without the code under test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "lib/geometry.h"

namespace vorn::test {

struct LargeBitmap {
  Size size;
  int bitsPerPixel = 24;
  bool topRowFirst = false;

  size_t RowBytes() const { return (static_cast<size_t>(size.width) * bitsPerPixel + 31) / 32 * 4; }
  size_t Colors() const { return bitsPerPixel <= 8 ? size_t{1} << bitsPerPixel : 0; }
  size_t PixelOffset() const { return 14 + 40 + 4 * Colors(); }
  uint64_t FileSize() const { return PixelOffset() + uint64_t{RowBytes()} * size.height; }

  // The colours run from black at 0 to white at the last one. `fill` is given the rows that `rows` names, counted
  // from the top; a file cut short ends after `length` bytes.
  void Write(const std::filesystem::path& path, const std::vector<int>& rows,
             const std::function<void(int y, std::span<uint8_t> row)>& fill, uint64_t length = 0) const {
    std::string head;
    const auto put = [&](uint64_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) head += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    head += "BM";
    put(FileSize(), 4);
    put(0, 4);
    put(PixelOffset(), 4);
    put(40, 4);
    put(static_cast<uint32_t>(size.width), 4);
    put(static_cast<uint32_t>(topRowFirst ? -size.height : size.height), 4);
    put(1, 2);
    put(static_cast<uint64_t>(bitsPerPixel), 2);
    put(0, 4);
    put(static_cast<uint32_t>(RowBytes() * size.height), 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (size_t i = 0; i < Colors(); ++i) {
      const auto grey = static_cast<uint8_t>(i * 255 / (Colors() - 1));
      head += {static_cast<char>(grey), static_cast<char>(grey), static_cast<char>(grey), '\0'};
    }
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(head.data(), static_cast<std::streamsize>(head.size()));
      std::vector<uint8_t> row(RowBytes());
      for (const int y : rows) {
        std::ranges::fill(row, 0);
        fill(y, row);
        const int stored = topRowFirst ? y : size.height - 1 - y;
        out.seekp(static_cast<std::streamoff>(PixelOffset() + uint64_t{RowBytes()} * stored));
        out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
      }
    }
    std::filesystem::resize_file(path, length != 0 ? length : FileSize());
  }
};

}  // namespace vorn::test
