/*
 * Loads bitmaps, PCX and Group 4 pictures from bytes in memory and checks the pixels, the palette,
 * the step at which loading fails and the boxes shown. Netpbm's programs act as the independent
 * reader and writer, with PPM text as the common form for comparison. Broken and borderline files
 * are put together from headers by BitmapFile, PcxFile and CalsHeader. Loaded pixels are kept with
 * the bottom row first, which the literal pixel lists rely on. The last tests cover naming a
 * picture's kind and fitting a picture to a page.
 */
#include "lib/picture/raster_picture.h"

#include <gmock/gmock.h>

#include "lib/picture/bitmap_file.h"
#include "lib/picture/fit_to_page.h"
#include "lib/picture/image_headers.h"
#include "lib/picture/kind_detection.h"
#include "lib/picture/pcx_format.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_host.h"

namespace vorn::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

template <typename ColorAt>
std::string Ppm(Size size, ColorAt colorAt) {
  ByteWriter out;
  out.Bytes(Format("P6\n%d %d\n255\n", size.width, size.height));
  // PPM wants the rows from the top and the parts as red, green, blue, whatever order the bitmap
  // stores them in.
  for (int i = 0; i < size.width * size.height; ++i) {
    const DibColor color = colorAt(Point{i % size.width, i / size.width});
    for (const uint8_t part : {color.red, color.green, color.blue}) out.U8(part);
  }
  return out.Take();
}

std::string Ppm(const PackedDib& dib) {
  return Ppm(dib.Extent(), [&](Point p) { return dib.ColorAt(p); });
}

// With runs, and of a width that needs padding.
std::string PpmWithColors(int count) {
  return Ppm({101, 23}, [&](Point p) {
    // Row y has runs of 1 + y % 5 pixels, so lengths from 1 to 5 occur, and y * 31 shifts the
    // colours from row to row. Red holds the index's low byte and blue its upper part, so no two
    // indexes share a colour, even with 700 of them.
    const int index = (p.x / (1 + p.y % 5) + p.y * 31) % count;
    return DibColor{static_cast<uint8_t>(index), static_cast<uint8_t>(index * 37),
                    static_cast<uint8_t>(200 + index / 256)};
  });
}

std::string BitmapFile(const DibHeader& header, std::string_view data) {
  return BitmapFileStart({header}) + std::string(data);
}

std::string PcxFile(const PcxHeader& header, std::string_view data) {
  ByteWriter out;
  header.Write(out);
  out.Bytes(data);
  return out.Take();
}

// Only for files that must load: value() throws when there is no picture, and any boxes are
// dropped.
PackedDib Load(std::string_view file) {
  ScriptedBoxes boxes;
  return LoadRasterPicture(boxes, file).dib.value();
}

TEST(RasterPicture, ReadsNetpbmsFilesAndNetpbmReadsOurs) {
  const struct {
    int colors;
    std::string writer;
    int bitsPerPixel;
  } cases[] = {
      {2, "ppmtobmp -bpp 1", 1},
      {16, "ppmtobmp -bpp 4", 4},
      {200, "ppmtobmp -bpp 8", 8},
      {700, "ppmtobmp -bpp 24", 24},
      {16, "ppmtobmp -os2 -bpp 4", 4},
      {2, "ppmtopcx", 1},
      {4, "ppmtopcx", 4},
      {7, "ppmtopcx", 4},
      {16, "ppmtopcx", 4},
      {200, "ppmtopcx", 8},
      {700, "ppmtopcx", 24},
      {16, "ppmtopcx -xpos 5 -ypos 9", 4},
      {4, "ppmtopcx -packed", 4},
      {16, "ppmtopcx -packed", 4},
  };
  const TestHost test;
  for (const auto& [colors, writer, bitsPerPixel] : cases) {
    SCOPED_TRACE(writer + " " + std::to_string(colors));
    const std::string ppm = PpmWithColors(colors);
    test.home.Write("in.ppm", ppm);
    // The programs run in the test's home directory, where in.ppm was just written.
    const PackedDib dib = Load(test.home.Run(writer + " -quiet in.ppm").output);
    EXPECT_EQ(dib.header.bitsPerPixel, bitsPerPixel);
    EXPECT_TRUE(Ppm(dib) == ppm);

    ASSERT_TRUE(WriteDib(test.files, "C:/out.bmp", dib));
    EXPECT_TRUE(test.home.Run("bmptopnm -quiet drive_c/out.bmp").output == ppm);
    EXPECT_TRUE(*OpenDib(test.Read("C:/out.bmp")) == dib);
    // 14 bytes is the length of the file header; what remains begins with the info header and must
    // open just the same.
    EXPECT_TRUE(*OpenDib(test.Read("C:/out.bmp").substr(14)) == dib) << "without the file header";
  }
}

TEST(RasterPicture, ExpandsCompressedBitmapsAndClipsTheirRows) {
  // A run that is too long; a padded literal; a move over a row; the end, with data behind it.
  const std::string eightBits = "\6\1\0\0"s + "\0\3\2\3\4\0\1\5\0\0"s + "\0\2\2\1\1\6"s + "\0\1\1\7"s;
  // The run of six is clipped to the width of 4. The move goes 2 to the right and 1 row on from
  // the start of the third row, so the 6 lands in the third column of the last, and the 7 behind
  // the end code is not drawn.
  EXPECT_THAT(Load(BitmapFile({4, 4, 1, 8, DibCompression::Rle8}, eightBits)).pixels,
              ElementsAre(1, 1, 1, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 6, 0));

  // The run of three alternates 1, 2, 1 and leaves four places for the five literals 3 to 7, so 7
  // is dropped. The run of 255 fills the second row with A and B, and the move then leaves the
  // picture, so the final run draws nothing.
  const std::string fourBits = "\3\x12\0\5\x34\x56\x70\0\0\0"s + "\xFF\xAB\0\2\xFF\xFF\1\1"s;
  const PackedDib dib = Load(BitmapFile({7, 2, 1, 4, DibCompression::Rle4}, fourBits));
  EXPECT_THAT(dib.pixels, ElementsAre(0x12, 0x13, 0x45, 0x60, 0xAB, 0xAB, 0xAB, 0xA0));
  // The rows are expanded, so the header must no longer announce compression.
  EXPECT_EQ(dib.header.compression, DibCompression::None);
}

TEST(RasterPicture, CutFilesLeaveTheRestZero) {
  EXPECT_THAT(Load(BitmapFile({4, 2, 1, 8}, "\1\2\3\4\5")).pixels, ElementsAre(1, 2, 3, 4, 5, 0, 0, 0));
  // A negative height means that the top row comes first in the file. Loading turns the rows
  // round, so the cut row with the 5 ends up in front.
  EXPECT_THAT(Load(BitmapFile({4, -2, 1, 8}, "\1\2\3\4\5")).pixels, ElementsAre(5, 0, 0, 0, 1, 2, 3, 4));
  // The run also crosses the end of its line, which is longer than the row.
  const PackedDib dib = Load(PcxFile({.version = 3, .max = {31, 2}, .bytesPerLine = 6}, "\1\2\3\xC5\x55\xC9"));
  EXPECT_THAT(dib.pixels, ElementsAre(0, 0, 0, 0, 0x55, 0x55, 0, 0, 1, 2, 3, 0x55));
}

TEST(RasterPicture, PicturesWithoutAPaletteGetAFixedOne) {
  EXPECT_THAT(Load(PcxFile({.version = 3, .bytesPerLine = 1}, "")).colors, ElementsAre(kDibBlack, kDibWhite));
  const PackedDib planes =
      Load(PcxFile({.version = 3, .max = {1, 0}, .planes = 4, .bytesPerLine = 1}, "\x80\0\x80\x40"s));
  // Each plane supplies one bit, the first plane the lowest. Pixel 0 is set in planes 0 and 2,
  // which makes colour 5; pixel 1 only in plane 3, which makes colour 8.
  EXPECT_EQ(planes.ColorAt({0, 0}), (DibColor{128, 0, 128}));
  EXPECT_EQ(planes.ColorAt({1, 0}), (DibColor{192, 192, 192}));

  const std::vector<DibColor> spread = CreateDibPalette(PackedDib::Blank({1, 1}, 24));
  ASSERT_EQ(spread.size(), 256);
  // The low three bits of the index set red and the next three green, both in steps of 32; the top
  // two set blue in steps of 64. Index 9 is binary 00 001 001, hence 32, 32, 0.
  EXPECT_EQ(spread[9], (DibColor{32, 32, 0}));
  EXPECT_EQ(spread[255], (DibColor{224, 224, 192}));
}

TEST(RasterPicture, TellsWhichStepFailed) {
  const std::string noMemory = "Unable to allocate memory for bitmap";
  // A case without boxes expects none, so most failures are told by the step alone. The step also
  // separates damaged files from sound ones that are too long to be shown, which end with Size.
  // Offsets 14 and 46 in the bitmaps are the info header's size and its number of colours used. A
  // PCX palette has 768 bytes, so 767 are one too few.
  const struct {
    std::string file;
    LoadStep step;
    std::vector<std::string> boxes;
  } cases[] = {
      {"a metafile", LoadStep::Kind},
      {BitmapFile({1, 1, 1, 8}, "").substr(0, 100), LoadStep::Header},
      {BitmapFile({1, 1, 1, 8}, "").replace(14, 1, "\x6C"), LoadStep::Header},
      {BitmapFile({1, 1, 1, 8}, "").replace(46, 4, "\xFF\xFF\xFF\xFF"), LoadStep::Header},
      {BitmapFile({0, 1, 1, 8}, ""), LoadStep::Header},
      {BitmapFile({1, INT32_MIN, 1, 8}, ""), LoadStep::Header},
      {BitmapFile({1, 1, 1, 32}, "1234"), LoadStep::Palette},
      {BitmapFile({1, 1, 1, 4, DibCompression::Rle8}, "12"), LoadStep::Data},
      {BitmapFile({32767, 32767, 1, 24}, "123"), LoadStep::Data},
      // Each two zeros finish a row, so these few bytes would take 4 GB on the screen.
      {BitmapFile({32767, 32767, 1, 4, DibCompression::Rle4}, std::string(65534, '\0')), LoadStep::Size},
      {PcxFile({.min = {2, 0}, .bytesPerLine = 1}, ""), LoadStep::Header},
      {PcxFile({.bytesPerLine = -2}, ""), LoadStep::Header},
      {PcxFile({.bitsPerPixel = 2, .planes = 2, .bytesPerLine = 1}, ""), LoadStep::Palette},
      {PcxFile({.bitsPerPixel = 8, .planes = 4, .bytesPerLine = 1}, ""), LoadStep::Palette},
      {PcxFile({.bitsPerPixel = 8, .bytesPerLine = 1}, std::string(767, 'x')),
       LoadStep::Header,
       {"Error reading palatte information"}},
      {PcxFile({.max = {32000, 32000}, .bytesPerLine = 1}, "1"), LoadStep::Data, {noMemory}},
      {CalsHeader({0, 0}), LoadStep::Header},
      {CalsHeader({32000, 32000}) + "1", LoadStep::Data, {noMemory}},
      // Well formed, but longer than any side that can be shown: not damaged.
      {BitmapFile({40000, 40000, 1, 1}, ""), LoadStep::Size},
      {BitmapFile({40000, -30000, 1, 1}, ""), LoadStep::Size},
      {PcxFile({.min = {-20000, 0}, .max = {20000, 0}, .bytesPerLine = 5001}, ""), LoadStep::Size},
      {CalsHeader({100, 40000}) + "1", LoadStep::Size},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(&failure - cases);
    ScriptedBoxes boxes;
    const RasterPicture picture = LoadRasterPicture(boxes, failure.file);
    EXPECT_FALSE(picture.dib);
    // The first step that fails is the one named, so a file with a bad header never gets as far as
    // its palette or data.
    EXPECT_EQ(picture.failedStep, failure.step);
    EXPECT_EQ(boxes.Take(), failure.boxes);
  }
}

TEST(PictureKind, IsDetectedAndShown) {
  // Two bytes are enough for a bitmap, and anything without a known mark, even an empty file,
  // counts as CGM. An unsupported kind shows no box. PCX limits are inclusive, so a max of 639 is
  // a width of 640, and 4 planes of 1 bit give 16 colours.
  const struct {
    std::string file;
    PictureKind kind;
    std::vector<std::string> boxes;
  } cases[] = {
      {"BM", PictureKind::Bitmap, {"Microsoft Windows Bitmap Image"}},
      {"", PictureKind::Cgm, {"CGM Vector File"}},
      {OwnHeader(kConverterBitmap, {8, 8}), PictureKind::Cgm, {"CGM Vector File"}},
      {OwnHeader(kViewerIdentification, {8, 8}), PictureKind::G4Own, {"CCITT Group 4 Image\n(KDX/TL Header)"}},
      {CalsHeader({8, 8}), PictureKind::G4Cals128, {"CCITT Group 4 Image\n(CALS 1840A 128-byte Header)"}},
      {CalsHeader({8, 8}).replace(80, 9, "dstdocid:"),
       PictureKind::G4Cals80,
       {"CCITT Group 4 Image\n(CALS 1840A 80-byte Header)"}},
      {CalsHeader({8, 8}, 100), PictureKind::Unsupported},
      {PcxFile({.version = 4}, ""), PictureKind::Unsupported},
      {PcxFile({.version = 5, .max = {639, 479}, .planes = 4}, ""),
       PictureKind::Pcx,
       {"PC Paintbrush format\nVersion 3.0 w/palette\n640 x 480\n16 colors (1 bpp 4 planes)"}},
      {PcxFile({.version = 0}, ""),
       PictureKind::Pcx,
       {"PC Paintbrush format\nVersion 2.5\n1 x 1\n2 colors (1 bpp 1 plane)"}},
  };
  for (const auto& sample : cases) {
    SCOPED_TRACE(&sample - cases);
    ScriptedBoxes boxes;
    ShowPictureKind(boxes, sample.file);
    EXPECT_EQ(DetectPictureKind(sample.file), sample.kind);
    EXPECT_EQ(boxes.Take(), sample.boxes);
  }
}

TEST(FitRectToPage, KeepsTheProportionsOnPaper) {
  const Rect wide{0, 0, 400, 300};
  const Rect tall{10, 10, 310, 410};
  // The tighter side decides: 400 x 300 on a width of 2400 needs a height of 1800, which fits. On
  // the next page only 900 is available, so the width drops to 1200.
  EXPECT_EQ(FitRectToPage({2400, 3000}, wide), (Rect{0, 0, 2400, 1800}));
  EXPECT_EQ(FitRectToPage({2400, 900}, wide), (Rect{0, 0, 1200, 900}));
  EXPECT_EQ(FitRectToPage({2400, 1000}, tall), (Rect{0, 0, 750, 1000}));
  // A given area replaces the page size, which is why {1, 1} does no harm. The result starts at
  // the area's top left corner, at 200.
  EXPECT_EQ(FitRectToPage({1, 1}, tall, {0, 200, 1500, 3200}), (Rect{0, 200, 1500, 2200}));
  // With 300 dots across and 150 down per unit, a width of 2400 is 8 units; the height is then 6
  // units, or 900 dots.
  EXPECT_EQ(FitRectToPage({2400, 3000}, wide, {}, {300, 150}), (Rect{0, 0, 2400, 900}));
  // A picture without width or height has no proportions to keep, so the result is empty.
  EXPECT_TRUE(FitRectToPage({2400, 3000}, {}).IsEmpty());
}

}  // namespace
}  // namespace vorn::test
