/*
 * Draws text elements in the string font or in the stroke fonts read from C:/VORN/fonts, and
 * compares ink boxes or whole images. Font, precision, height and alignment stay with the
 * interpreter from one metafile to the next, so the order of the draws within a test matters.
 * Exact boxes come from a tiny font made here, and the shipped fonts are compared with each other.
 */
#include "tests/picview/cgm/metafile.h"

namespace vorn::cgm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Text = CgmTest;

// One pixel a font unit.
std::string Stroked(int font) { return Element(5, 11, {2}) + Element(5, 10, {font}) + Element(5, 15, {20}); }
std::string TextAt(int x, int y, const std::string& text) { return Element(4, 4, Words({x, y, 1}) + String(text)); }
std::string Restricted(const std::string& text) { return Element(4, 5, Words({5, 5, 10, 50, 1}) + String(text)); }
std::string Appended(const std::string& text) { return Element(4, 6, Words({1}) + String(text)); }

// Only '!' has strokes: two bars, 4 wide and 6 apart. It is 10 wide, with the bearings -3 and 5.
std::string BarsFont() {
  // The header takes 16 + 8 = 24 bytes and the table 95 entries of 8, the first for '!'. The bytes
  // 0x10 and 0x03 are the offset 0x0310 = 784 = 24 + 95 * 8, low byte first, where the strokes
  // begin. Five pairs follow, and the one with -50 lifts the pen between the two bars.
  return "KDX/TL Font Data" + std::string(8, 0) + Bytes({10, 5, -3, 5, 0x10, 0x03, 0, 0}) + std::string(94 * 8, 0) +
         Bytes({-2, -6, 2, -6, -50, 0, -2, 0, 2, 0});
}

TEST_F(Text, StrokesFollowTheFontAndTheAttributes) {
  system.Write("C:/VORN/fonts/romanp.fon", BarsFont());
  const std::string text = TextAt(50, 50, "!!");
  const QImage plain = Draw(Stroked(0) + text);
  // The bearing -3 puts the glyph's origin at 50 + 3 = 53 and its bars at 51 to 55. The next glyph
  // starts 5 + 3 = 8 further on, so it ends at 63.
  EXPECT_EQ(InkOf(plain), Box(51, 44, 63, 50));
  EXPECT_EQ(plain.pixel(53, 47), kPaper);

  // Each attribute stays for the metafiles that follow.
  // Top and half alignment hang the text below its anchor, as labels under an axis or beside a tick want it.
  EXPECT_EQ(Ink(Element(5, 18, {2, 1}) + text), Box(41, 54, 53, 60));
  // Alignment counts the full width of 10 for each glyph, not the 8 between the bearings: right
  // alignment starts the text at 50 - 20 = 30 and its first bar at 31.
  EXPECT_EQ(Ink(Element(5, 18, {3, 3}) + text), Box(31, 49, 43, 55));
  EXPECT_EQ(Ink(Element(5, 12, {2, 0}) + text), Box(12, 49, 36, 55));
  EXPECT_EQ(Ink(Element(5, 13, {3, 0}) + text), Box(12, 49, 42, 55));
  // Half the height halves both directions, but the expansion of 2 from above still holds, so a
  // unit is one pixel across and half a pixel down. The second bar starts at 51 + 8 + 3 = 62, with
  // the 3 from the spacing, and the bars are 6 / 2 = 3 rows apart.
  EXPECT_EQ(Ink(Element(5, 18, {1, 4}) + Element(5, 15, {10}) + text), Box(51, 47, 66, 50));
}

TEST_F(Text, ThePrecisionChoosesBetweenStringFontAndStrokes) {
  const std::string text = TextAt(10, 50, "Hg");
  const QImage inStringFont = Draw(text);
  EXPECT_TRUE(Box(10, 50, 30, 62).contains(InkOf(inStringFont)));
  EXPECT_GE(InkOf(inStringFont).height(), 8);

  const QImage stroked = Draw(Stroked(0) + text);
  EXPECT_NE(stroked, inStringFont);
  EXPECT_EQ(Draw(Element(5, 11, {1}) + text), stroked);
  EXPECT_TRUE(Ink(Element(5, 11, {3}) + text).isEmpty());

  view.noStrokeText = true;
  EXPECT_EQ(Draw(Stroked(0) + text), inStringFont);
  EXPECT_EQ(Draw(Stroked(0) + Restricted("Hg")), stroked);
}

TEST_F(Text, StringTextIsAlignedOnItsAnchor) {
  const QRect normal = Ink(TextAt(50, 50, "Wave"));
  EXPECT_GE(normal.top(), 50);
  const QRect right = Ink(Element(5, 18, {3, 3}) + TextAt(50, 50, "Wave"));
  EXPECT_LT(right.right(), 50);
  EXPECT_GT(right.right(), 45);
  EXPECT_LT(right.top(), 50);
  EXPECT_GT(right.bottom(), 50);
  const QRect centred = Ink(Element(5, 18, {2, 0}) + TextAt(50, 50, "Wave"));
  EXPECT_LE(std::abs(centred.center().x() - 50), 2);
  EXPECT_EQ(centred.top(), normal.top());
}

TEST_F(Text, AppendedTextGoesOnAfterTheLast) {
  EXPECT_GT(Ink(TextAt(10, 50, "ab") + Appended("cd")).width(), Ink(TextAt(10, 50, "abc")).width());
  EXPECT_TRUE(Ink(Appended("cd")).isEmpty());
  // Under top alignment a piece that was shifted down a second time would stand lower than the
  // first.
  const std::string top = Stroked(0) + Element(5, 18, {0, 1});
  EXPECT_EQ(Draw(top + TextAt(10, 50, "a") + Appended("b") + Appended("c")), Draw(top + TextAt(10, 50, "abc")));
}

TEST_F(Text, StringsAreCutAndStrangeCharactersReplaced) {
  Draw(Stroked(0));
  EXPECT_EQ(Draw(TextAt(10, 50, "a\t\xE9" + std::string(1, 0) + "b")), Draw(TextAt(10, 50, "a ?")));
  Draw(Element(5, 15, {1}));
  const std::string longString = Bytes({255}) + Words({0x8000 | 300}) + std::string(300, 'i');
  EXPECT_EQ(Draw(Element(4, 4, Words({0, 50, 1}) + longString)), Draw(TextAt(0, 50, std::string(99, 'i'))));
}

TEST_F(Text, AllSixteenFontsAreShippedAndTheIndexChoosesOne) {
  const std::string text = TextAt(5, 50, "Wag");
  std::vector<QImage> images;
  for (int font = 0; font < 16; ++font) {
    images.push_back(Draw(Stroked(font) + text));
    EXPECT_GT(InkOf(images.back()).width(), 35) << font;
    // The plain faces are the simplex ones.
    EXPECT_EQ(std::ranges::count(images, images.back()), font == 2 || font == 3 ? 2 : 1) << font;
  }
  EXPECT_EQ(Draw(Stroked(20) + text), images[5]);
  EXPECT_EQ(Draw(Element(1, 13, String("Helvetica")) + Stroked(1) + text), images[0]);
  EXPECT_EQ(Draw(Element(1, 13, String("Hershey:Simplex_Greek")) + Stroked(1) + text), images[1]);
  EXPECT_THAT(system.boxes.Take(), IsEmpty());
  EXPECT_THAT(system.Read("C:/VORN/fonts/hershey.txt"), testing::HasSubstr("A. V. Hershey"));
}

TEST_F(Text, AMissingOrDamagedFontIsReportedAndTriedAgain) {
  const std::string path = "C:/VORN/fonts/romanp.fon";
  const std::string metafile = Stroked(0) + TextAt(50, 50, "!");
  ASSERT_TRUE(system.files.Remove(path));
  EXPECT_TRUE(Ink(metafile).isEmpty());
  EXPECT_EQ(system.boxes.shown.at(0).caption, "Can't open FONT FILE");
  EXPECT_THAT(system.boxes.Take(), ElementsAre(path));

  const std::string font = BarsFont();
  for (const std::string& damaged : {"X" + font.substr(1), font.substr(0, 500), font.substr(0, font.size() - 1)}) {
    system.Write(path, damaged);
    EXPECT_TRUE(Ink(metafile).isEmpty());
    EXPECT_THAT(system.boxes.Take(), ElementsAre("oops - bad font file"));
  }
  system.Write(path, font);
  EXPECT_FALSE(Ink(metafile).isEmpty());
}

}  // namespace
}  // namespace vorn::cgm
