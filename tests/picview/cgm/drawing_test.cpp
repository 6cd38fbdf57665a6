/*
 * Builds metafiles element by element, draws them, and checks single pixels or the rectangle that
 * the ink covers. The fixture's interpreter keeps part of its state from one Draw to the next, and
 * several tests depend on that, so the order of their calls matters. Middle puts the start of a
 * metafile before its elements to reset what does not outlive one.
 */
#include "tests/picview/cgm/metafile.h"

namespace vorn::cgm {
namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

std::string Direct() { return Element(2, 2, {1}); }
std::string RedFill() { return Direct() + Element(5, 23, Bytes({255, 0, 0})); }
std::string BluePaper() { return Element(2, 7, Bytes({0, 0, 255})); }

class Drawing : public CgmTest {
 protected:
  QRgb Middle(const std::string& elements) { return Draw(BeginMetafile() + elements).pixel(50, 50); }
  QRgb LineColour(const std::string& before, const std::string& colour) {
    // The line crosses the whole picture at half its height, so the pixel that Middle reads lies
    // on it.
    return Middle(before + Element(5, 4, colour) + Polyline({0, 50, 99, 50}));
  }
  QRgb FillColour(const std::string& before, const std::string& colour) {
    // Blue paper tells an unfilled shape from one filled in white. It is set before the other
    // elements, as those may change how many bits a colour takes.
    return Middle(BluePaper() + before + Element(5, 23, colour) + Element(4, 11, {10, 10, 90, 90}));
  }
};

TEST_F(Drawing, LinesAndFillsTakeTheirColoursByTheirOwnRules) {
  EXPECT_EQ(LineColour("", Bytes({1})), qRgb(128, 0, 0));
  EXPECT_EQ(FillColour("", Bytes({2})), qRgb(128, 0, 0));
  EXPECT_EQ(FillColour("", Bytes({0})), kInk);
  EXPECT_EQ(LineColour("", Bytes({16 + 40 * 3 + 5 * 2 + 1})), qRgb(192, 191, 66));
  EXPECT_EQ(LineColour("", Bytes({216})), kInk);
  // Wider indices count by their low byte: 512 + 9 gives 9 for the line, and 0xFFFFFF0A gives 10
  // for the fill, which is again colour 9.
  EXPECT_EQ(LineColour(Element(1, 8, {16}), Words({512 + 9})), kRed);
  EXPECT_EQ(FillColour(Element(1, 8, {32}), Numbers(4, {0xFFFFFF0A})), kRed);

  // A line colour with all three parts at 251 turns to ink; one part at 250 is enough to keep it.
  // Fills keep even pure white.
  EXPECT_EQ(LineColour(Direct(), Bytes({251, 251, 251})), kInk);
  EXPECT_EQ(LineColour(Direct(), Bytes({251, 250, 251})), qRgb(251, 250, 251));
  EXPECT_EQ(FillColour(Direct(), Bytes({255, 255, 255})), kPaper);
  // Of 16-bit colour parts the low byte counts too, so 0xFF01 becomes 1.
  EXPECT_EQ(FillColour(Direct() + Element(1, 7, {16}), Words({0xFF01, 0xFF02, 0xFF03})), qRgb(1, 2, 3));
}

TEST_F(Drawing, TheColourTableSetsOnlyTheFirstSixteenAndOnlyWhatItHolds) {
  // Three colours are given from entry 14 on. The third would be entry 16, beyond the first
  // sixteen, so fill 17, which reads that entry, keeps its old colour.
  const std::string from14 = Element(5, 34, Bytes({14, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(LineColour(from14, Bytes({15})), qRgb(4, 5, 6));
  EXPECT_EQ(FillColour(from14, Bytes({17})), kPaper);

  // Four values make one whole colour for entry 8; the 4 left over changes nothing, and entry 9
  // stays red.
  const std::string wide = Element(1, 7, {16}) + Element(5, 34, Bytes({8}) + Words({1, 2, 3, 4}));
  EXPECT_EQ(LineColour(wide, Bytes({9})), kRed);
  EXPECT_EQ(LineColour(wide, Bytes({8})), qRgb(1, 2, 3));
  // It lasts until a metafile begins.
  EXPECT_EQ(Draw(Element(5, 4, Bytes({8})) + Polyline({0, 50, 99, 50})).pixel(50, 50), qRgb(1, 2, 3));
  EXPECT_EQ(LineColour("", Bytes({8})), qRgb(128, 128, 128));
}

TEST_F(Drawing, EachShapeIsFilledByItsOwnRule) {
  struct Case {
    std::string shape;
    QRgb withoutFillColour, withFillColour;
  };
  const std::string rectangle = Element(4, 11, {90, 10, 10, 90});
  // Blue means that the paper shows through, kPaper a fill in white, red a fill in the set colour.
  // The order of the cases counts: the third sets no interior style and relies on the one from the
  // second.
  const Case cases[] = {
      {rectangle, kBlue, kRed},
      {Element(5, 22, {0}) + rectangle, kPaper, kRed},
      {rectangle, kPaper, kRed},  // The interior style is kept.
      {Element(5, 22, {4}) + rectangle, kPaper, kRed},
      {Element(4, 7, {10, 10, 90, 10, 50, 90}), kBlue, kRed},
      {Element(4, 7, {50, 95, 24, 14, 93, 64, 7, 64, 76, 14}), kBlue, kBlue},  // The middle of a star is outside.
      {Element(4, 12, {50, 50, 20}), kPaper, kRed},
      {Element(4, 15, {45, 45, 1, 0, 0, 1, 40}), kBlue, kBlue},
      {Element(4, 16, {45, 45, 1, 0, 0, 1, 40, 0}), kPaper, kRed},
      {Element(4, 16, {45, 45, 1, 0, 0, 1, 40, 1}), kBlue, kBlue},
      {Element(4, 14, {10, 40, 50, 70, 90, 40, 1}), kPaper, kRed},
      {Element(4, 17, {50, 50, 70, 50, 50, 60}), kBlue, kBlue},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Middle(BluePaper() + each.shape), each.withoutFillColour) << &each - cases;
    EXPECT_EQ(Middle(RedFill() + BluePaper() + each.shape), each.withFillColour) << &each - cases;
  }
}

TEST_F(Drawing, ShapesCoverTheirPixels) {
  // Heights count upwards from the bottom, so 10 to 40 become rows 60 to 89. The far edges are
  // left out: columns 10 to 30 end at 29.
  EXPECT_EQ(Ink(RedFill() + Element(4, 11, {10, 10, 30, 40})), Box(10, 60, 29, 89));
  EXPECT_EQ(Ink(Element(5, 22, {0}) + Element(4, 11, {10, 10, 30, 40})), Box(10, 60, 29, 89));
  EXPECT_EQ(Ink(Element(4, 12, {50, 50, 20})), Box(30, 30, 69, 69));
  EXPECT_EQ(Draw(Element(4, 7, {10, 10, 90, 10, 10, 90})).pixel(10, 50), kInk);

  // The points are taken in pairs, 10 to 20 and 40 to 60. The last one has no partner and draws
  // nothing.
  const QImage disjoint = Draw(Element(4, 2, {10, 50, 20, 50, 40, 50, 60, 50, 90, 50}));
  EXPECT_EQ(InkOf(disjoint), Box(10, 50, 60, 50));
  EXPECT_EQ(disjoint.pixel(30, 50), kPaper);
}

TEST_F(Drawing, ArcsRunTheRightWay) {
  struct Case {
    std::string arc;
    QRect expected;
  };
  // Rows grow downwards but coordinates upwards: the quarter from (1, 0) to (0, 1) lies above the
  // centre, in rows 30 to 50. Equal start and end directions give a full circle. Closed to the
  // centre, an arc reaches column 50; closed by a chord it begins at 50 + 30 * 0.707, about 71.
  // The last case turns the vertical extent over, and its arc with it.
  const Case cases[] = {
      {Element(4, 15, {50, 50, 1, 0, 0, 1, 20}), Box(50, 30, 70, 50)},
      {Element(4, 15, {50, 50, 0, 1, 0, -1, 20}), Box(30, 30, 50, 70)},
      {Element(4, 15, {50, 50, 1, 1, 1, 1, 20}), Box(30, 30, 70, 70)},
      {Element(4, 13, {30, 50, 50, 70, 70, 50}), Box(30, 30, 70, 50)},
      {Element(4, 13, {30, 50, 50, 30, 70, 50}), Box(30, 50, 70, 70)},
      {Element(4, 13, {66, 38, 66, 62, 50, 70}), Box(50, 30, 70, 62)},  // One point above the other.
      {Element(4, 17, {50, 50, 60, 50, 50, 55}), Box(40, 45, 60, 55)},
      {Element(4, 17, {50, 50, 50, 80, 40, 50}), Box(40, 20, 60, 80)},
      {Element(4, 18, {50, 50, 80, 50, 50, 60, 0, 1, 0, -1}), Box(20, 40, 50, 60)},
      {Element(4, 18, {50, 50, 80, 50, 50, 60, 1000, 0, 1000, 9}), Box(20, 40, 80, 60)},
      {Element(4, 19, {50, 50, 80, 50, 50, 80, 1, -1, 1, 1, 0}), Box(50, 29, 80, 71)},
      {Element(4, 19, {50, 50, 80, 50, 50, 80, 1, -1, 1, 1, 1}), Box(71, 29, 80, 71)},
      {Element(2, 6, {0, 100, 100, 0}) + Element(4, 15, {50, 50, 1, 0, 0, 1, 20}), Box(50, 50, 70, 70)},
  };
  // Three points on a straight line define no circle, so nothing is drawn.
  EXPECT_TRUE(Ink(Element(4, 13, {10, 10, 20, 20, 40, 40})).isEmpty());
  const QMargins aPixel(1, 1, 1, 1);
  for (const Case& each : cases) {
    const QRect ink = Ink(each.arc);
    // Each side may be off by one pixel: the ink must fit into the expected box grown by one and
    // cover it shrunk by one.
    EXPECT_TRUE((each.expected + aPixel).contains(ink) && ink.contains(each.expected - aPixel))
        << &each - cases << ": " << testing::PrintToString(ink);
  }
}

TEST_F(Drawing, OfThePenOnlyTheLineTypeOutlivesAMetafile) {
  const std::string line = Polyline({0, 50, 99, 50});
  // This has to be drawn first, while no line type has been set.
  const QImage solid = Draw(line);
  // An extent of 200 over 100 pixels halves the width of 11 to 5 whole pixels.
  EXPECT_EQ(Ink(Element(2, 6, {0, 0, 200, 200}) + Element(5, 3, {11}) + line).height(), 5);

  const QImage dashed = Draw(Element(1, 6, {8}) + Element(5, 2, Bytes({2, 5})) + line);
  EXPECT_NE(dashed, solid);
  EXPECT_NE(Draw(Element(5, 2, {3}) + line), dashed);
  Draw(Element(5, 2, {2}) + Direct() + Element(5, 4, Bytes({255, 0, 0})) + Element(5, 3, {9}));
  // The line type set in the preceding Draw still applies, while its red colour and width of 9 are
  // gone; otherwise the pictures would differ.
  EXPECT_EQ(Draw(line), dashed);
  EXPECT_EQ(Draw(Element(5, 2, {6}) + line), solid);
}

TEST_F(Drawing, FarPointsKeepTheirDirectionAndNonNumbersDoNoHarm) {
  constexpr int kFar = 400'000'000;
  const std::string wide = Element(3, 1, {32});
  // The line rises by one for every four across, so it climbs 25 rows over the picture. Cutting
  // each coordinate off by itself would change that slope.
  EXPECT_EQ(Ink(wide + Element(4, 1, Numbers(4, {0, 50, 2 * kFar, 50 + kFar / 2}))), Box(0, 25, 99, 50));
  EXPECT_EQ(Middle(wide + RedFill() + Element(4, 7, Numbers(4, {-kFar, -kFar, kFar, -kFar, 0, kFar}))), kRed);
  EXPECT_EQ(Middle(wide + RedFill() + Element(4, 12, Numbers(4, {0, 0, kFar}))), kRed);

  constexpr int64_t kNan = 0x7FC00000;
  constexpr int64_t kInfinity = 0x7F800000;
  std::string metafile = Element(1, 3, {1}) + Element(1, 5, {0, 9, 23});
  const std::string numbers = Numbers(4, {kNan, kInfinity, kInfinity, kNan, 1, kInfinity, kNan, 1, 0, 0, 0, 0});
  // Dropping the first four bytes makes the list begin with infinity, so these two elements start
  // with another bad value than the extent does.
  metafile += Element(2, 6, numbers) + Element(5, 3, numbers.substr(4)) + Element(5, 15, numbers.substr(4));
  for (int id = 1; id <= 19; ++id) metafile += Element(4, id, numbers);
  Draw(metafile);
  // A normal number is neither zero, infinite nor NaN, so the bad extent has not spoiled the scale
  // for later drawing.
  EXPECT_TRUE(std::isnormal(cgm.Scale()));
}

}  // namespace
}  // namespace vorn::cgm
