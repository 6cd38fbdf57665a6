// Black-and-white pictures for tests and benchmarks, and their files, made without the code under test.
#pragma once

#include <string>
#include <string_view>

#include "lib/geometry.h"
#include "tests/support/scratch.h"

namespace vorn::test {

// Rows from the top, each padded to whole bytes; 1 is black.
struct Bilevel {
  Size size;
  std::string rows;

  static Bilevel White(Size size);
  // Runs of up to `longestRun` pixels; most rows resemble the one above.
  static Bilevel Random(Size size, int longestRun);
  // One of the eight CCITT reference pages, counted from 1.
  static Bilevel ReferencePage(int number);
  static Bilevel FromPbm(std::string_view file);

  size_t RowBytes() const { return (size.width + 7) / 8; }
  bool IsBlack(Point p) const { return (rows[p.y * RowBytes() + p.x / 8] >> (7 - p.x % 8) & 1) != 0; }
  void Blacken(const Rect& area);

  std::string Pbm() const;
  // In the converters' format.
  std::string RasterFile() const;
  // The Group 4 stream that libtiff makes of it.
  std::string LibtiffStream() const;

  bool operator==(const Bilevel&) const = default;
};

// Names only the size, since the pixels would flood a report.
void PrintTo(const Bilevel& picture, std::ostream* out);

constexpr std::string_view kConverterBitmap{"VORN ImageFile\0\0type:     BITMAP", 32};
std::string OwnHeader(std::string_view firstTwoFields, Size size);
std::string CalsHeader(Size size, size_t recordLength = 128);

// A Xerox RES file as the scanning systems write it. Of the numbers only the line count matters.
std::string ResFile(int lines, std::string_view pixels);

// A stream of libtiff's as our encoder ends it: with a whole zero byte more where the end code fills its last byte.
std::string EndedAsOurs(std::string libtiffStream);

// The bytes of binary digits, filled up with zeros. Blanks are ignored.
std::string FromBits(std::string_view digits);

}  // namespace vorn::test
