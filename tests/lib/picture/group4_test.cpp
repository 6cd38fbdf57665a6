/*
 * Checks the Group 4 encoder and both ways of decoding against libtiff, against bit strings
 * written by hand and against damaged data. Pictures are held as Bilevel, and what either decoder
 * returns is collected into that form, so results can be compared whatever their own bit order or
 * colour sense. The raster picture and the page treat missing lines differently, and this is
 * tested on purpose. Header checks come last, including sizes that must be refused before any
 * decoding.
 */
#include <gmock/gmock.h>

#include <random>

#include "lib/picture/g4_encoder.h"
#include "lib/picture/kind_detection.h"
#include "lib/picture/page_bitmap.h"
#include "lib/picture/raster_picture.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_host.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two end-of-line codes in a row close a Group 4 stream. The space only separates them from the
// bits before.
const std::string kEnd = " 000000000001000000000001";

std::string Encode(const Bilevel& picture) {
  G4Encoder encoder(picture.size.width);
  std::string stream;
  // Each line is coded relative to the one above, so lines go in from the top and none may be left
  // out. Codes do not end on byte borders; FlushCode delivers the remaining bits with the end
  // code, once, after the last line.
  for (int y = 0; y < picture.size.height; ++y) {
    stream += encoder.EncodeG4Line(AsBytes(picture.rows).subspan(y * picture.RowBytes(), picture.RowBytes()));
  }
  return stream += encoder.FlushCode();
}

template <typename IsBlack>
Bilevel Collect(Size size, IsBlack isBlack) {
  Bilevel picture = Bilevel::White(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (isBlack(Point{x, y})) picture.Blacken(Rect::At(x, y, 1, 1));
    }
  }
  return picture;
}

Bilevel LoadAsPicture(ScriptedBoxes& boxes, const std::string& file) {
  const PackedDib dib = LoadRasterPicture(boxes, file).dib.value();
  // Anything but pure black counts as white here, whereas LoadAsPage counts anything but white as
  // black.
  return Collect(dib.Extent(), [&](Point p) { return dib.ColorAt(p) == kDibBlack; });
}

Bilevel LoadAsPage(const std::string& file) {
  const PageBitmap page = *DecodePage(*ReadG4LineHeader(file, DetectPictureKind(file)));
  return Collect(page.size, [&](Point p) { return !page.IsWhite(p); });
}

void ExpectAgreesWithLibtiff(const Bilevel& picture) {
  const std::string theirs = picture.LibtiffStream();
  const std::string ours = Encode(picture);
  // Comparing inside EXPECT_TRUE keeps a failure from printing whole streams; the two sizes are
  // shown instead.
  EXPECT_TRUE(ours == EndedAsOurs(theirs)) << ours.size() << " bytes against " << theirs.size();

  ScriptedBoxes boxes;
  // Decoding libtiff's stream rather than ours keeps an error shared by our encoder and decoder
  // from cancelling out.
  EXPECT_EQ(LoadAsPicture(boxes, CalsHeader(picture.size) + theirs), picture);
  EXPECT_THAT(boxes.Take(), IsEmpty());
  EXPECT_EQ(LoadAsPage(CalsHeader(picture.size) + theirs), picture);
}

TEST(Group4, AgreesWithLibtiffOnTheReferencePages) {
  int number = 0;
  for (const size_t bytes : {18103, 10803, 28706, 69275, 32222, 16651, 69282, 19099}) {
    // The increment inside the macro also selects the page, so the first size belongs to page 1.
    SCOPED_TRACE(++number);
    const Bilevel page = Bilevel::ReferencePage(number);
    EXPECT_EQ(page.LibtiffStream().size(), bytes);
    ExpectAgreesWithLibtiff(page);
  }
}

TEST(Group4, AgreesWithLibtiffOnEveryRunLengthOfBothColours) {
  // A white line between the others keeps them in horizontal mode. Runs go beyond twice the longest code.
  constexpr int kWidth = 5400;
  // White runs grow in steps of 7 while the black rest shrinks. As 7 and 64 have no common factor,
  // any 64 successive steps meet every remainder from 0 to 63, and so every terminating code;
  // steps below 64 also skip no make-up code. There are 772 such lines, each followed by a white
  // one.
  Bilevel picture = Bilevel::White({kWidth, 2 * (kWidth / 7 + 1)});
  for (int white = 0; white <= kWidth; white += 7) picture.Blacken({white, white / 7 * 2, kWidth, white / 7 * 2 + 1});
  ExpectAgreesWithLibtiff(picture);
}

TEST(Group4, AgreesWithLibtiffOnBusyLinesOfAwkwardWidths) {
  for (const int width : {1, 7, 63, 64, 65, 128, 1700}) {
    SCOPED_TRACE(width);
    ExpectAgreesWithLibtiff(Bilevel::Random({width, 200}, 6));
  }
  Bilevel chequered = Bilevel::White({512, 4});
  for (int x = 0; x < 512; x += 2) chequered.Blacken(Rect::At(x, 1, 1, 1));
  ExpectAgreesWithLibtiff(chequered);
}

TEST(Group4, EndsWithAWholeZeroByteWhenTheEndCodeFillsItsLast) {
  // Eight white lines are eight 1 bits, FF, and the end code's 24 bits are 00 10 01. That fills
  // four bytes exactly, and a zero byte still follows. The length is given because the string
  // contains NULs.
  EXPECT_EQ(Encode(Bilevel::White({1728, 8})), std::string("\xFF\x00\x10\x01\x00", 5));
}

TEST(Group4, TellsHowAStreamEnds) {
  std::string emptyRuns;
  // Horizontal mode with a white and a black run of length zero: the codes are valid but never
  // advance, so a decoder that kept accepting them would not finish the line.
  for (int i = 0; i < 100; ++i) emptyRuns += "001 00110101 0000110111";
  const struct {
    std::string afterOneLine;
    G4Result result;
  } cases[] = {
      {kEnd, G4Result::EndOfBlock},
      {"", G4Result::CutShort},
      {"000000000001", G4Result::CutShort},
      {"0000 001", G4Result::CutShort},                    // The next line's only code lacks its last bit.
      {"000000000001000000000000", G4Result::Damaged},     // Nearly the end code.
      {"010" + kEnd, G4Result::Damaged},                   // The end code inside a line.
      {"011" + kEnd, G4Result::Damaged},                   // A change beyond the width.
      {"001 101010 010" + kEnd, G4Result::Line},           // 16 white pixels and a black one fill the line,
      {"001 101010 11" + kEnd, G4Result::Damaged},         // and two black ones are too many.
      {"001 101010 000000000" + kEnd, G4Result::Damaged},  // No run code.
      {"010 0000010" + kEnd, G4Result::Damaged},           // A change to the left of the one before.
      {emptyRuns, G4Result::Damaged},
  };
  for (const auto& [bits, result] : cases) {
    // The leading 1 is a white first line, so the bits of each case describe the second line, seen
    // against a white one 17 pixels wide.
    const std::string stream = FromBits("1" + bits);
    G4Decoder decoder(stream, 17);
    ASSERT_EQ(decoder.DecodeLine(), G4Result::Line);
    EXPECT_EQ(decoder.DecodeLine(), result) << bits;
  }
}

TEST(Group4, MissingLinesAreWhiteInAPictureAndBlackOnAPage) {
  // A white line, then four white and three black pixels of the second.
  const std::string file = CalsHeader({12, 3}) + FromBits("1 001 1011 10" + kEnd);
  Bilevel expected = Bilevel::White({12, 3});
  expected.Blacken({4, 1, 7, 2});
  ScriptedBoxes boxes;
  EXPECT_EQ(LoadAsPicture(boxes, file), expected);
  // The number is the height less the complete lines, 3 - 1; the broken line counts as missing
  // although its pixels are kept.
  EXPECT_THAT(boxes.Take(), ElementsAre("Problem decoding image ( 2 )"));

  G4LineDecoder decoder = *G4LineDecoder::InitG4LineDecoder(*ReadG4LineHeader(file, PictureKind::G4Cals128));
  EXPECT_TRUE(decoder.DecodeG4Row());
  // Once the stream has ended, further calls keep failing and the row count stays at 1.
  EXPECT_FALSE(decoder.DecodeG4Row());
  EXPECT_FALSE(decoder.DecodeG4Row());
  EXPECT_EQ(decoder.RowsDecoded(), 1);
  // On a page a set bit is white. Row 0 is 12 ones, FF F0; row 1 keeps its four white pixels, F0
  // 00; whatever was not decoded stays zero and is therefore black.
  EXPECT_THAT(decoder.Page().bits, ElementsAre(0xFF, 0xF0, 0xF0, 0, 0, 0));
}

TEST(Group4, SurplusLinesAreCountedButNotStored) {
  const std::string file = CalsHeader({8, 2}) + FromBits("11111" + kEnd);
  ScriptedBoxes boxes;
  EXPECT_EQ(LoadAsPicture(boxes, file), Bilevel::White({8, 2}));
  // Five lines were decoded for a height of 2, and 2 - 5 is -3.
  EXPECT_THAT(boxes.Take(), ElementsAre("Problem decoding image ( -3 )"));
  EXPECT_EQ(LoadAsPage(file), Bilevel::White({8, 2}));
}

TEST(Group4, DamagedStreamsSetNoBitBeyondTheWidth) {
  const std::string sound = Encode(Bilevel::Random({61, 40}, 8));
  // The generator has its default seed, so the rounds are the same in each run and the round
  // printed on failure can be repeated.
  std::minstd_rand random;
  for (int round = 0; round < 2000; ++round) {
    std::string stream = sound;
    // One byte of a fresh copy is changed, so damage does not add up over the rounds.
    stream[random() % stream.size()] = static_cast<char>(random());
    const PageBitmap page = *DecodePage({{61, 40}, stream});
    // 61 pixels take 8 bytes, and the lowest three bits of the last one lie beyond the width.
    for (int y = 0; y < 40; ++y) ASSERT_EQ(page.Row(y).back() & 0x07, 0) << round;
  }
}

TEST(Group4, ReadsAllThreeHeadersAndRefusesUnsoundOnes) {
  const auto read = [](const std::string& file) { return ReadG4Header(file, DetectPictureKind(file)); };
  const Size size{2544, 3300};
  for (const std::string& header : {CalsHeader(size, 80), CalsHeader(size), OwnHeader(kViewerIdentification, size)}) {
    const std::string file = header + "stream";
    EXPECT_EQ(read(file)->size, size);
    EXPECT_EQ(read(file)->stream, "stream");
    // One byte less than a whole header is refused.
    EXPECT_FALSE(read(header.substr(0, header.size() - 1)));
  }
  for (const Size bad : {Size{0, 1}, Size{1, -1}, Size{32768, 1}, Size{1, 65537}}) EXPECT_FALSE(read(CalsHeader(bad)));
  // The size passes as a header, but such a page needs about 134 MB, which eleven bytes of stream
  // do not justify.
  EXPECT_FALSE(DecodePage({{32767, 32767}, "a few bytes"}));
}

}  // namespace
}  // namespace vorn::test
