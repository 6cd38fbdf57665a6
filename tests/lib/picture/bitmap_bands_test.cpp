/*
 * Tests reading rectangles out of bitmaps that stay in their files because they are too large to
 * hold. Sparse test files get a computed pattern in a few rows, and each pixel of a band read back
 * is compared with that pattern, or with zero where nothing was written or the file was cut.
 * Pattern gives the value, FillRow packs it into a file row and ValueAt unpacks it from a band, so
 * all three must agree on the bit order. The last test checks which bitmaps are opened in this way
 * at all.
 */
#include "lib/picture/bitmap_bands.h"

#include <gmock/gmock.h>

#include "lib/picture/kind_detection.h"
#include "tests/support/large_bitmap.h"
#include "tests/support/test_host.h"

namespace vorn::test {
namespace {

// Of each depth a square that is too large to hold. Two colours are always held.
constexpr std::pair<int, int> kLargeSquares[] = {{4, 7800}, {8, 7400}, {24, 6200}};

// A pixel's colour index, or for 24 bits its blue, green and red.
uint32_t Pattern(int bits, Point p) {
  // The moduli are below 256, so each part fits its byte: at x 300 and y 2 blue is 49, green 2 and
  // red 63.
  if (bits == 24) return static_cast<uint32_t>(p.x % 251) | (p.y % 241) << 8 | ((p.x + p.y) % 239) << 16;
  // One step right adds 7 and one step down adds 13, so a band shifted by one pixel either way
  // shows up. At 4 bits the pixel {3, 1} is 34 % 16 = 2.
  return static_cast<uint32_t>(p.x * 7 + p.y * 13) % (1u << bits);
}

void FillRow(int bits, int y, std::span<uint8_t> row, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t value = Pattern(bits, {x, y});
    if (bits == 24) {
      for (int part = 0; part < 3; ++part) row[3 * x + part] = static_cast<uint8_t>(value >> (8 * part));
    } else {
      // The leftmost pixel takes the highest bits: at 4 bits x 0 is shifted by 4 and x 1 by 0.
      // Values are ORed in, so the row must arrive zeroed.
      row[x * bits / 8] |= static_cast<uint8_t>(value << (8 - bits - x * bits % 8));
    }
  }
}

// What a pixel of the band holds, in the form of Pattern.
uint32_t ValueAt(const PackedDib& band, Point p) {
  const int bits = band.header.bitsPerPixel;
  const std::span<const uint8_t> row = band.Row(p.y);
  if (bits == 24) return row[3 * p.x] | row[3 * p.x + 1] << 8 | row[3 * p.x + 2] << 16;
  return (row[p.x * bits / 8] >> (8 - bits - p.x * bits % 8)) & ((1u << bits) - 1);
}

class Bands : public testing::Test, protected TestHost {
 protected:
  std::optional<BitmapBands> Open(std::string_view path) {
    Result<InputFile> file = files.Open(path);
    EXPECT_TRUE(file);
    const std::string head = *file->Read(0, kPictureHeadBytes);
    return BitmapBands::Open(*file, head);
  }
};

TEST_F(Bands, AnAreaIsReadFromEitherRowOrderAtAnyDepthAndWhatTheFileLacksIsZero) {
  for (const auto& [bits, side] : kLargeSquares) {
    for (const bool topRowFirst : {false, true}) {
      const LargeBitmap bitmap{{side, side}, bits, topRowFirst};
      // Only these rows are written; the areas below also touch rows between them, which must read
      // as zero.
      const std::vector<int> rows = {0, 1, 2, side / 2, side - 3, side - 1};
      // The file ends inside the row before the last, where its last rows would be stored.
      const uint64_t cut = topRowFirst ? bitmap.FileSize() - bitmap.RowBytes() - bitmap.RowBytes() / 2 : 0;
      bitmap.Write(
          home.Path() / "drive_c/big.bmp", rows, [&](int y, std::span<uint8_t> row) { FillRow(bits, y, row, side); },
          cut);
      std::optional<BitmapBands> bands = Open("c:/big.bmp");
      ASSERT_TRUE(bands) << bits;
      EXPECT_EQ(bands->Extent(), (Size{side, side}));

      // The areas start at odd columns, which at 4 bits is the middle of a byte, and lie at the
      // top left, the bottom right and around the middle row.
      for (const Rect& area :
           {Rect{3, 0, 40, 3}, Rect{side - 21, side - 4, side, side}, Rect{5, side / 2 - 1, 9, side / 2 + 1}}) {
        const Result<PackedDib> band = bands->Read(area);
        ASSERT_TRUE(band);
        // The band may be wider than asked for, as it starts on a boundary up to seven pixels to
        // the left. Its pixels have to be located from this rectangle, not from the requested
        // area.
        const Rect read = bands->Aligned(area);
        EXPECT_EQ(read.top, area.top);
        EXPECT_LE(read.left, area.left);
        EXPECT_GE(read.right, area.right);
        EXPECT_LT(area.left - read.left, 8);
        EXPECT_EQ(band->Extent(), (Size{read.Width(), read.Height()}));
        for (int y = read.top; y < read.bottom; ++y) {
          // The cut takes the last row and half of the one before. Row side - 1 was written but is
          // lost, so zeros are expected there.
          const bool cutOff = topRowFirst && y >= side - 2;
          const bool filled = std::ranges::find(rows, y) != rows.end() && !cutOff;
          for (int x = read.left; x < read.right; ++x) {
            ASSERT_EQ(ValueAt(*band, {x - read.left, y - read.top}), filled ? Pattern(bits, {x, y}) : 0)
                << bits << " bits, " << (topRowFirst ? "top row first" : "bottom row first") << " at " << x << ", "
                << y;
          }
        }
      }
    }
  }
}

TEST_F(Bands, OnlyABitmapThatCannotBeHeldAndIsIntactStaysInItsFile) {
  const auto write = [&](const LargeBitmap& bitmap, uint64_t length = 0) {
    bitmap.Write(
        home.Path() / "drive_c/one.bmp", {}, [](int, std::span<uint8_t>) {}, length);
    return Open("c:/one.bmp").has_value();
  };
  // At 24 bits the border lies between these two: 6200 x 6200 takes 115,320,000 bytes of pixels,
  // 6100 x 6100 takes 111,630,000.
  EXPECT_TRUE(write({{6200, 6200}, 24}));
  EXPECT_FALSE(write({{6100, 6100}, 24}));
  EXPECT_FALSE(write({{32767, 32767}, 1}));
  // Cut by more than a little: damaged.
  const LargeBitmap large{{20000, 20000}, 24};
  // The whole file has about 1.2 GB, so the missing 10 MB are less than one percent.
  EXPECT_TRUE(write(large, large.FileSize() - (10 << 20)));
  EXPECT_FALSE(write(large, large.FileSize() / 2));

  // A compressed one.
  large.Write(home.Path() / "drive_c/one.bmp", {}, [](int, std::span<uint8_t>) {});
  std::string head = *ReadPictureHead(files, "c:/one.bmp");
  // Offset 30 is the compression field, 16 bytes into the info header that follows the 14-byte
  // file header; 1 means run-length coding with 8 bits.
  head[30] = 1;
  Write("c:/rle.bmp", head);
  EXPECT_FALSE(Open("c:/rle.bmp").has_value());
}

}  // namespace
}  // namespace vorn::test
