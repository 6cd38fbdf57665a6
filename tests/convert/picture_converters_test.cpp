/*
 * Tests the picture converters against Netpbm as an independent reader and writer, and against
 * bytes spelled out in the tests. A test hands a picture or raw bytes to Convert under a
 * converter's name, then compares the printed text, the written file or the raster read back.
 * Conversions in one test share the output name out, so a result must be checked before the next
 * Convert.
 */
#include "lib/picture/pcx_format.h"
#include "tests/convert/converter_test.h"

namespace vorn::test {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::StartsWith;

class PictureConverters : public ConverterTest {
 protected:
  Bilevel OutputThrough(const std::string& reader) const {
    return Bilevel::FromPbm(folder.Run(reader + " -quiet out | ppmtopgm | pgmtopbm -threshold").output);
  }
  std::string Written(const std::string& writer, const Bilevel& picture) const {
    folder.Write("picture.pbm", picture.Pbm());
    return folder.Run(writer + " -quiet picture.pbm").output;
  }
};

// 2552 pixels are 319 bytes, so rows need padding in both formats: to an even length in PCX and to
// a multiple of four in a DIB, 320 bytes either way. The pictures match only if that padding does
// not show up as columns.
TEST_F(PictureConverters, NetpbmReadsWhatWeExport) {
  // The second width is no multiple of 16.
  for (const Bilevel& picture : {Bilevel::ReferencePage(2), Bilevel::Random({2552, 300}, 40)}) {
    ASSERT_EQ(Convert("pcxexport", picture.RasterFile()).status, 0);
    EXPECT_EQ(OutputThrough("pcxtoppm"), picture);
    ASSERT_EQ(Convert("dibexport", picture.RasterFile()).status, 0);
    EXPECT_EQ(OutputThrough("bmptopnm"), picture);
  }
}

TEST_F(PictureConverters, WeImportWhatNetpbmWrites) {
  // MacPaint pictures have this one size, 576 by 720, so the same picture serves both halves of
  // the test.
  const Bilevel picture = Bilevel::Random({576, 720}, 60);
  // The -xpos and -ypos form moves both corners of the picture, so its size has to come from their
  // difference and not from the far corner.
  for (const std::string writer : {"ppmtopcx -stdpalette -planes 1", "ppmtopcx", "ppmtopcx -xpos 100 -ypos 50"}) {
    ASSERT_EQ(Convert("pcximport", Written(writer, picture)).status, 0) << writer;
    EXPECT_EQ(OutputRaster(), picture) << writer;
  }

  const std::string macPaint = Written("pbmtomacp", picture);
  // The 128 bytes stand for a MacBinary header, which has the file type at offset 65.
  for (const std::string& macBinary : {""s, std::string(128, '\0').replace(65, 4, "PNTG")}) {
    EXPECT_EQ(Convert("pntgimport", macBinary + macPaint).output,
              "VORN Image Converter\nMacPaint to VORN Bitmap\nInput file: in     Lines: 720\nOutput file: out\n" +
                  Progress(0, 719));
    EXPECT_EQ(OutputRaster(), picture);
  }
}

TEST_F(PictureConverters, PcxexportWritesItsHeaderRunsAndTexts) {
  const ConverterRun run = Convert("pcxexport", Bilevel{{528, 1}, std::string(64, '\0') + "\xC5\x20"}.RasterFile());
  EXPECT_EQ(run.output,
            "VORN Image Converter\nVORN Bitmap to PC Paintbrush\n\n"
            "Input File: in\n    Lines . . . . .: 1\n    Pixels Per Line: 528\n\n"
            "Output File: out\n    Lines . . . . .: 1\n    Pixels Per Line: 528\n"
            "Input line number: 1\nOutput . . . . . : 1\nDone\n");
  EXPECT_THAT(Output(), StartsWith("\x0A\3\1\1\0\0\0\0\x0F\2\0\0\x10\2\1\0\0\0\0\xFF\xFF\xFF\0\xAA\0"s));
  // The raster is inverted, so 64 zero bytes become FF. A run holds at most 63, hence FF FF and
  // then C1 FF. C5 turns into 3A and stands alone, while 20 turns into DF, which has both top bits
  // set like a count and so needs C1 ahead of it.
  EXPECT_EQ(Output().substr(64), "\0\1\x42\0\0\0\xD0\2"s + std::string(35, '\0') + '\2' + std::string(20, '\0') +
                                     "\xFF\xFF\xC1\xFF\x3A\xC1\xDF");
}

// At a quarter, 648 by 13 gives 162 pixels and 3 full rows. 162 pixels take 21 bytes, padded to
// 22, hence the width of 176. Pixel (7, 3) lands on (1, 0), and columns 400 to 647 of row 4 land
// on 100 to 161 of row 1.
TEST_F(PictureConverters, ReducingKeepsEveryBlackPixelThatHasAPlace) {
  Bilevel picture = Bilevel::White({648, 13});
  picture.Blacken(Rect::At(7, 3, 1, 1));
  picture.Blacken({400, 4, 648, 5});
  picture.Blacken({0, 12, 648, 13});  // Completes no row.
  Bilevel reduced = Bilevel::White({176, 3});
  reduced.Blacken(Rect::At(1, 0, 1, 1));
  reduced.Blacken({100, 1, 162, 2});
  ASSERT_EQ(Convert("pcxexport", picture.RasterFile(), "-r 0.25").status, 0);
  EXPECT_EQ(OutputThrough("pcxtoppm"), reduced);

  // 16.8 pixels make a row of two bytes, and the last black pixels fall just behind it.
  const Bilevel black{{168, 10}, std::string(210, '\xFF')};
  ASSERT_EQ(Convert("pcxexport", black.RasterFile(), "-r 0.1").status, 0);
  // Ten rows shrink to one: a run of two zero bytes, which is black in PCX.
  EXPECT_EQ(Output().substr(128), "\xC2\0"s);
}

TEST_F(PictureConverters, PcximportPadsRowsAndCarriesARunOver) {
  ByteWriter pcx;
  PcxHeader{.min = {10, 5}, .max = {33, 6}, .bytesPerLine = 3}.Write(pcx);
  EXPECT_EQ(
      Convert("pcximport", pcx.Data() + "\x0F\xC0\x11\xC4\xFF\x55").output,
      "VORN Image Converter\nPC Paintbrush to VORN Bitmap\nInput file: in     Lines: 2  PPL: 24\nOutput file: out\n" +
          Progress(1, 2) + "\n");
  // The window is 24 pixels wide, 3 bytes a row. 0F gives F0, C0 11 is a run of no bytes, C4 FF
  // gives four zeros of which two belong to the second row, and 55 gives AA. An FF pads each row
  // to 32 pixels.
  EXPECT_EQ(OutputRaster(), (Bilevel{{32, 2}, "\xF0\0\0\xFF\0\0\xAA\xFF"s}));
}

TEST_F(PictureConverters, PntgimportDropsWhatOverflowsARow) {
  std::string file(512, '\0');
  // Each round makes two rows of 72 bytes. 80 repeats r 257 - 128 = 129 times, cut at 72. BA
  // repeats x 71 times, and of the three literal bytes behind it only a still fits. Unlike in PCX,
  // the surplus does not move on to the next row.
  for (int i = 0; i < 360; ++i) file += "\x80r"s + "\xBAx\2abc";
  ASSERT_EQ(Convert("pntgimport", file).status, 0);
  EXPECT_THAT(Output(), EndsWith(std::string(72, 'r') + std::string(71, 'x') + "a"));
}

TEST_F(PictureConverters, ResimportCopiesRowsOfAnyLength) {
  const Bilevel picture = Bilevel::Random({9000, 70}, 300);
  // ResFile is told the row count but no width, which must follow from the data: 78754 bytes in 70
  // rows give 1125 bytes, or 9000 pixels, and leave the 4 bytes of "rest" over.
  EXPECT_EQ(Convert("resimport", ResFile(70, picture.rows + "rest")).output,
            "VORN Image Converter\nXerox RES Image to VORN Bitmap\nInput file: in     Lines: 70\nOutput file: out\n" +
                Progress(1, 70));
  EXPECT_EQ(OutputRaster(), picture);

  // Puts four bytes in place of eight, so the rest of the file moves up by four. The converter
  // complains twice ahead of its banner and still converts.
  const std::string odd = ResFile(1, "a").replace(40, 8, "\xA0\x01\xC3\x04");
  EXPECT_THAT(Convert("resimport", odd).output, StartsWith("unrecognized codeunrecognized typeVORN"));
  EXPECT_EQ(OutputRaster(), (Bilevel{{8, 1}, "a"}));
}

TEST_F(PictureConverters, DibexportCountsItsRowsFromTheEnd) {
  EXPECT_EQ(Convert("dibexport", OwnHeader(kConverterBitmap, {24, 2}) + "ignored" + "abcdef").output,
            "VORN Image Converter\nVORN Bitmap to Windows_3.0 Device Independent Bitmap\n"
            "Input file: in     Lines: 2\nOutput file: out\n" +
                Progress(1, 2) + "\nDone\n");
  // The pixels start at 3E = 62, behind 14 + 40 bytes of headers and 8 of palette, and two rows of
  // 4 bytes make the size 46 = 70. A DIB stores its bottom row first, so def precedes abc.
  EXPECT_EQ(Output(), "BM\x46\0\0\0\0\0\0\0\x3E\0\0\0\x28\0\0\0\x18\0\0\0\2\0\0\0\1\0\1\0"s + std::string(24, '\0') +
                          "\xFF\xFF\xFF\0\0\0\0\0def\0abc\0"s);
}

}  // namespace
}  // namespace vorn::test
