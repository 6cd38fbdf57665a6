/*
 * Builds bit pictures in memory and wraps their rows in file formats. A Bilevel starts white, from
 * random runs or from a PBM file, and its rows go unchanged behind a PBM or raster header, since
 * both take the same bit layout. Group 4 data and the reference pages come from outside programs
 * run in a scratch folder, so those two need the netpbm, libtiff and jbigkit tools on the machine.
 */
#include "tests/support/sample_pictures.h"

#include <random>
#include <sstream>

#include "lib/format.h"

namespace vorn::test {
namespace {

// Takes the number between the angle brackets of the field's line in tiffdump's output. A field
// that is not there gives empty output, on which stoul throws.
size_t TiffField(const Scratch& scratch, std::string_view name) {
  return std::stoul(scratch.Run(Format("tiffdump page.tif | sed -n 's/^%s .*<\\(.*\\)>/\\1/p'", name)).output);
}

}  // namespace

Bilevel Bilevel::White(Size size) {
  Bilevel picture{size};
  picture.rows.resize(picture.RowBytes() * size.height);
  return picture;
}

// The seed is the width, so a size and run length give the same picture each time. Bands of four
// rows share their runs, and each row shifts both ends by 0 to 4 pixels, which keeps neighbours
// alike but not equal. `longestRun` must be at least 1, or x would not advance.
Bilevel Bilevel::Random(Size size, int longestRun) {
  Bilevel picture = White(size);
  std::minstd_rand random(size.width);
  const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
  for (int top = 0; top < size.height; top += 4) {
    for (int x = upTo(1) * upTo(longestRun); x < size.width; x += upTo(longestRun)) {
      const int run = upTo(longestRun);
      for (int y = top; y < std::min(top + 4, size.height); ++y) {
        picture.Blacken({x + upTo(4), y, std::min(x + run + upTo(4), size.width), y + 1});
      }
      x += run;
    }
  }
  return picture;
}

Bilevel Bilevel::ReferencePage(int number) {
  // If the tool or the page is absent the output is empty, and FromPbm throws.
  return FromPbm(Scratch().Run(Format("jbgtopbm /usr/share/jbigkit-testdata/ccitt%d.jbg", number)).output);
}

Bilevel Bilevel::FromPbm(std::string_view file) {
  std::istringstream in{std::string(file)};
  std::string magic;
  Size size;
  if (!(in >> magic >> size.width >> size.height) || magic != "P4") throw std::runtime_error("not a PBM file");
  // One blank byte separates the height from the pixels, hence the 1. The pixels may themselves
  // look like blanks, so they are cut out by position and not read with >>.
  return {size, std::string(file.substr(static_cast<size_t>(in.tellg()) + 1))};
}

// Right and bottom are excluded, and nothing is clipped, so the area must lie inside the picture.
// Pixel x = 10 is bit 0x20 of byte 1.
void Bilevel::Blacken(const Rect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) rows[y * RowBytes() + x / 8] |= static_cast<char>(0x80 >> x % 8);
  }
}

std::string Bilevel::Pbm() const { return Format("P4\n%d %d\n", size.width, size.height) + rows; }

std::string Bilevel::RasterFile() const { return OwnHeader(kConverterBitmap, size) + rows; }

std::string Bilevel::LibtiffStream() const {
  const Scratch scratch;
  scratch.Write("page.pbm", Pbm());
  // One strip takes in all rows, so a single offset and byte count cover the whole stream.
  scratch.Run(Format("pnmtotiff -g4 -rowsperstrip %d page.pbm > page.tif", size.height));
  return scratch.Read("page.tif").substr(TiffField(scratch, "StripOffsets"), TiffField(scratch, "StripByteCounts"));
}

void PrintTo(const Bilevel& picture, std::ostream* out) { *out << picture.size.width << " x " << picture.size.height; }

std::string OwnHeader(std::string_view firstTwoFields, Size size) {
  return std::string(firstTwoFields) +
         Format("lines:%10dppl:%12ddatasize:      0date: 0101901200", size.height, size.width);
}

std::string CalsHeader(Size size, size_t recordLength) {
  std::string header(16 * recordLength, ' ');
  const auto put = [&](size_t record, std::string_view text) {
    // The text overwrites as many blanks as it is long, which keeps the records at their fixed
    // length.
    header.replace(record * recordLength, text.size(), text);
  };
  put(0, "srcdocid: a");
  put(1, "dstdocid: b");
  put(8, Format("rpelcnt: %04d, %04d", size.width, size.height));
  return header;
}

std::string ResFile(int lines, std::string_view pixels) {
  const auto big = [](size_t value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
  const auto numbers = [](size_t count) { return std::string(2 * count, '\x0F'); };
  const std::string op = big(0xA000 + 283);
  const size_t length = pixels.size() + 4;
  // The length counts the four bytes "skip" and is spread over three bytes, the highest in the low
  // half of the 0xE9 pair: 70000 bytes of pixels make 70004, written E9 01 11 74. It must stay
  // below 2^24.
  return "Interpress/Xerox/2.1/RasterEncoding/1.0 " + op + "\xC4\x04num." + op + numbers(1) + op + numbers(1) +
         big(4000 + lines) + numbers(7) + op + numbers(2) + op + op + big(0xE900 + (length >> 16)) + big(length) +
         "skip" + std::string(pixels);
}

std::string EndedAsOurs(std::string libtiffStream) {
  // The end code closes with eleven zeros and a one, so the last byte is 01 just when no padding
  // follows it.
  if (libtiffStream.ends_with('\1')) libtiffStream += '\0';
  return libtiffStream;
}

std::string FromBits(std::string_view digits) {
  std::string bytes;
  int count = 0;
  for (const char digit : digits) {
    if (digit == ' ') continue;
    // A new byte starts at each eighth digit, blanks not counted: "1010 1" gives the one byte A8.
    if (count % 8 == 0) bytes += '\0';
    if (digit == '1') bytes.back() |= static_cast<char>(0x80 >> count % 8);
    ++count;
  }
  return bytes;
}

}  // namespace vorn::test
