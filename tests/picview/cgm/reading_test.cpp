/*
 * Feeds small metafiles to the fixture's interpreter and judges them by the box round their ink
 * and by the message boxes they raise. Many cases end on the same level line, so a wrong width or
 * a misjudged length puts ink elsewhere than kLine. One interpreter and one view serve all draws
 * of a test, so what one metafile leaves behind is part of what the next one checks. Taking the
 * boxes empties their record, which lets a test assert one step at a time.
 */
#include <limits>

#include "picview/cgm/fault_boxes.h"
#include "tests/picview/cgm/metafile.h"

namespace vorn::cgm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Reading = CgmTest;

// The coordinates are 16 bits wide. At one pixel a unit the line lies on row 100 - 20 = 80 and
// covers columns 10 to 30, both included, which kLine gives as a width of 21 where Box would take
// the right column.
std::string Line() { return Polyline({10, 20, 30, 20}); }
constexpr QRect kLine(10, 80, 21, 1);

TEST_F(Reading, EveryEncodingOfCoordinatesGivesTheSameLine) {
  const std::string real = Element(1, 3, {1});
  const std::string points32 = Element(4, 1, Numbers(4, {10, 20, 30, 20}));
  // The integer precision also sets the width of coordinates, but a coordinate precision given
  // before it still holds, and a precision of 0 changes nothing. A fixed-point number is a whole
  // part and then an unsigned fraction: 30 and 1 << 30 of 32 bits make 30.25, still column 30. In
  // the last metafile -2 and 0x8000 of 16 bits make -1.5, so x = -0.5 lands on column (-0.5 + 1.5)
  // * 10 = 10.
  const std::string metafiles[] = {
      Element(1, 4, {8}) + Element(4, 1, Bytes({10, 20, 30, 20})),
      Element(1, 4, {24}) + Element(2, 6, Numbers(3, {-50, -50, 50, 50})) +
          Element(4, 1, Numbers(3, {-40, -30, -20, -30})),
      Element(2, 6, {0, 0, 100, 100}) + Element(1, 4, {32}) + points32,
      Element(3, 1, {32}) + points32,
      Line(),  // The precisions do not outlive a metafile.
      Element(3, 1, {16}) + Element(1, 4, {32}) + Line(),
      Element(1, 4, {0}) + Line(),
      real + Element(3, 2, {1, 32, 32}) + Element(4, 1, Numbers(4, {10, 0, 20, 0, 30, 1 << 30, 20, 0})),
      real + Element(1, 5, {0, 9, 23}) + Element(4, 1, Numbers(4, {0x41200000, 0x41A00000, 0x41F00000, 0x41A00000})),
      real + Element(1, 5, {0, 12, 52}) +
          Element(4, 1, {0x4024, 0, 0, 0, 0x4034, 0, 0, 0, 0x403E, 0, 0, 0, 0x4034, 0, 0, 0}),
      // From -1.5 to 8.5, at 10 pixels a unit.
      real + Element(2, 6, {-2, 0x8000, 0, 0, 8, 0x8000, 10, 0}) + Element(4, 1, {-1, 0x8000, 2, 0, 1, 0x8000, 2, 0}),
  };
  for (const std::string& metafile : metafiles) EXPECT_EQ(Ink(metafile), kLine) << &metafile - metafiles;
  EXPECT_THAT(system.boxes.Take(), IsEmpty());
}

TEST_F(Reading, FindsEachElementAndTheEnd) {
  const std::string other = Polyline({0, 1, 99, 99});
  // 0x403F is 4 << 12 | 1 << 5 | 31, where 31 stands for lengths that follow in words of their
  // own. An element of class 0 and id 0 ends the level it stands in, so the line behind the
  // defaults is still drawn. The cut polyline keeps 13 of its 14 bytes, and its third point, one
  // byte short, is dropped. Elements with too few parameters leave no ink and raise no box.
  const std::string metafiles[] = {
      Element(0, 3, String("ab")) + Line(),
      Element(7, 2, std::string(333, 'x')) + Line(),
      Words({0x403F, 0x8002, 10, 0x8004, 20, 30, 2, 20}),  // In three partitions.
      Element(1, 12, Element(3, 1, {32})) + Element(4, 1, Numbers(4, {10, 20, 30, 20})),
      Element(1, 12, Element(0, 0) + other) + Line(),
      Line() + Element(0, 0) + other,
      Polyline({10, 20, 30, 20, 99, 99}).substr(0, 13),
      Element(4, 11, {1, 1, 50}) + Element(4, 12, {50, 50}) + Element(2, 7, Bytes({0})) + Line(),
  };
  for (const std::string& metafile : metafiles) EXPECT_EQ(Ink(metafile), kLine) << &metafile - metafiles;
  EXPECT_THAT(system.boxes.Take(), IsEmpty());
}

// In partitions of the same length, which need not end with a whole number.
std::string LongElement(int elementClass, int id, size_t partitions, size_t bytesEach, const std::string& pattern) {
  std::string parameters;
  while (parameters.size() < partitions * bytesEach) parameters += pattern;
  std::string element = Words({elementClass << 12 | id << 5 | 31});
  for (size_t i = 0; i < partitions; ++i) {
    // The high bit says that another partition follows. Set on the last one, it would make the
    // reader take the next element's header for a length.
    const int64_t more = i + 1 < partitions ? 0x8000 : 0;
    element += Words({more | static_cast<int64_t>(bytesEach)}) + parameters.substr(i * bytesEach, bytesEach);
    // The pad byte is not part of the length: 1501 bytes take up 1502, so the next length word
    // starts on an even offset.
    element += std::string(bytesEach % 2, 0);
  }
  return element;
}

// From (10, 20) to (30, 20), there and back many times.
std::string LongLine(size_t partitions, size_t bytesEach) {
  return LongElement(4, 1, partitions, bytesEach, Words({10, 20, 30, 20}));
}

TEST_F(Reading, APartitionedLineIsDrawnPartByPartAndAnyOtherElementUpToABound) {
  // Far more than any other element may hold, and each partition ends within a point.
  EXPECT_EQ(Ink(LongLine(80, 32766) + Line()), kLine);
  // The cuts fall inside the second and the fourth point. Joined again, the points give one
  // segment on row 100 - 20 = 80 and one on row 100 - 30 = 70.
  const std::string disjoint = Partitioned(4, 2, {Words({10, 20, 30}), Words({20, 10, 30, 30}), Words({30})});
  EXPECT_EQ(Ink(disjoint), Box(10, 70, 30, 80));
  // A polygon is filled whole, so its partitions are joined.
  const std::string polygon = Partitioned(4, 7, {Words({10, 20, 30}), Words({20, 30, 40})});
  EXPECT_EQ(Ink(polygon), Ink(Element(4, 7, {10, 20, 30, 20, 30, 40})));
  EXPECT_FALSE(Ink(polygon).isEmpty());
  // What is not drawn is skipped however long it is.
  EXPECT_EQ(Ink(LongElement(4, 9, 80, 32766, "x") + Line()), kLine);
  EXPECT_THAT(system.boxes.Take(), IsEmpty());

  // A partitioned element too large to hold ends the picture where it stands.
  std::string huge = Words({4 << 12 | 7 << 5 | 31});
  // These are 40 * 32766 = 1310640 bytes, half of what the line above got through with. A polygon
  // has to be held whole before it can be filled, so here the size counts.
  for (int i = 0; i < 40; ++i) huge += Words({0x8000 | 32766}) + std::string(32766, '\0');
  EXPECT_TRUE(Ink(BeginMetafile() + huge + Words({2}) + Words({0}) + Line()).isEmpty());
  EXPECT_THAT(system.boxes.Take(), ElementsAre("Error while trying to align input data",
                                               "Class=4  ID=7  len=-2\ncgmBytesRead = 12\nfpos = 10"));
}

TEST_F(Reading, AMetafileIsReadFromItsFileAsFromMemory) {
  // Elements and partitions lie across the buffer's edges, and what is skipped lies beyond them.
  std::string metafile = BeginMetafile() + Element(7, 2, std::string(2040, 'x'));
  metafile += LongLine(3, 1501) + Element(4, 9, std::string(9000, 'y')) + Polyline({5, 5, 5, 95});
  system.Write("C:/LONG.CGM", metafile);
  const Result<InputFile> file = system.files.Open("C:/LONG.CGM");
  MetafileInput input(*file);
  const QImage fromFile = cgm.ProcessCGM(input, "C:/LONG.CGM", view).value().image;
  EXPECT_EQ(fromFile, Draw(metafile));
  EXPECT_EQ(InkOf(fromFile), Box(5, 5, 30, 95));
  EXPECT_EQ(input.BytesRead(), metafile.size());
}

TEST_F(Reading, AFileThatCannotBeReadIsToldFromOneThatEnds) {
  // The process's memory at address 0 cannot be read, as a failing disk cannot.
  const Result<InputFile> failing = InputFile::Open("/proc/self/mem");
  // Opening has to succeed, or the failure below would not come from reading.
  ASSERT_TRUE(failing);
  MetafileInput cut(*failing);
  EXPECT_FALSE(cut.Word());
  EXPECT_TRUE(cut.ReadFailed());

  system.Write("C:/LINE.CGM", Line());
  const Result<InputFile> whole = system.files.Open("C:/LINE.CGM");
  ASSERT_TRUE(whole);
  MetafileInput ended(*whole);
  std::string bytes;
  EXPECT_EQ(ended.Take(1 << 20, bytes), Line().size());
  EXPECT_FALSE(ended.Word());
  EXPECT_FALSE(ended.ReadFailed());
}

TEST_F(Reading, TakesWaitingEventsAsItDrawsAndStopsWhenThePictureIsNoLongerWanted) {
  int calls = 0;
  const CgmPulse pulse{[&] { return ++calls < 3; }, std::chrono::milliseconds(0)};
  const std::string metafile = LongLine(4, 400) + Polyline({50, 0, 50, 100}) + Polyline({60, 0, 60, 100});
  MetafileInput input(metafile);
  const QImage image = cgm.ProcessCGM(input, "", view, pulse).value().image;
  // Between the partitions and after each element.
  EXPECT_EQ(calls, 3);
  // Four partitions have three gaps, so the third call, which says no, comes before the last
  // partition. The two upright lines are not drawn, and the unfinished picture is still returned.
  EXPECT_EQ(InkOf(image), kLine);
}

TEST_F(Reading, ReportsEachFaultWithItsValuesAndGoesOn) {
  struct Case {
    std::string element, code, values;
  };
  // The line behind each element is in 16-bit whole numbers, so it also shows that a refused type
  // or precision leaves the former one in force. The element list announces 999 pairs and holds
  // two, of which the second, 8 and 5, is reported. The circular arc would leave ink near (50, 50)
  // if it were drawn, while the flat ellipse lies on the line itself and could not be told from
  // it.
  const Case cases[] = {
      {Element(1, 3, {7}), "C0003", "7"},
      {Element(1, 5, {1, 16, 32}), "C0004", ""},
      {Element(1, 6, {12}), "C0005", "12"},
      {Element(1, 7, {0}), "C0006", "0 bits"},
      {Element(1, 8, {64}), "C0007", "64"},
      {Element(1, 11, {999, -1, 1, 8, 5}), "C0008", "class 8, id 5"},
      {Element(1, 15, {4}), "C0009", "4"},
      {Element(0, 6), "C0010", "class 0, id 6"},
      {Element(1, 16), "C0010", "class 1, id 16"},
      {Element(2, 8), "C0010", "class 2, id 8"},
      {Element(3, 7), "C0010", "class 3, id 7"},
      {Element(4, 20), "C0010", "class 4, id 20"},
      {Element(5, 36), "C0010", "class 5, id 36"},
      {Element(6, 2), "C0010", "class 6, id 2"},
      {Element(7, 3), "C0010", "class 7, id 3"},
      {Element(3, 1, {8}), "C0011", "8"},
      {Element(3, 2, {0, 0, 0}), "C0012", ""},
      {Element(3, 4, {2}), "C0013", "\"Transparency\" of the CGM picture is 2"},
      {Element(3, 6, {-1}), "C0013", "\"Clip Indicator\" of the CGM picture is -1"},
      {Element(4, 16, {50, 50, 1, 0, 0, 1, 9, 2}), "C0014", "Center Circular Arc, closure type 2"},
      {Element(4, 19, {20, 20, 25, 20, 20, 20, 1, 0, 0, 1, 3}), "C0014", "Ellipse, closure type 3"},
      {Element(7, 1, {2}), "C0015", "2"},
  };
  for (const auto& [element, code, values] : cases) {
    EXPECT_EQ(Ink(element + Line()), kLine) << code;
    EXPECT_THAT(system.host.MessageBuffer().substr(code.size()), HasSubstr(values));
    EXPECT_THAT(system.boxes.Take(), ElementsAre(code));
  }
}

TEST_F(Reading, OnlyAnUnknownClassOrCancelOnTransparencyStopsThePicture) {
  EXPECT_TRUE(Ink(Element(8, 1) + Line()).isEmpty());
  EXPECT_THAT(system.boxes.Take(), ElementsAre("C0001"));

  // The first answer goes to the transparency, which stands inside the defaults and yet stops the
  // line outside them too. The second goes to the clip indicator, which raises the same code but
  // goes on after Cancel.
  system.boxes.answers = {Answer::Cancel, Answer::Cancel};
  EXPECT_TRUE(Ink(Element(1, 12, Element(3, 4, {2})) + Line()).isEmpty());
  EXPECT_EQ(Ink(Element(3, 6, {2}) + Line()), kLine);

  // A picture is read while its boxes are held, and the question is asked all the same.
  system.boxes.Take();
  const BoxHold hold(system.boxes);
  system.boxes.answers = {Answer::Cancel};
  EXPECT_TRUE(Ink(Element(3, 4, {2}) + Line()).isEmpty());
  EXPECT_THAT(system.boxes.Take(), ElementsAre("C0013"));
}

TEST_F(Reading, AFileFullOfFaultsShowsOnlyTheFirst) {
  std::string metafile;
  for (int i = 0; i < 1000; ++i) metafile += Element(6, 9);
  EXPECT_EQ(Ink(metafile + Line()), kLine);
  EXPECT_EQ(system.boxes.Take().size(), FaultBoxes::kMostBoxes);
}

TEST_F(Reading, NestingIsBounded) {
  std::string metafile = Polyline({0, 1, 99, 99});
  for (int depth = 0; depth < 5000; ++depth) metafile = Element(1, 12, metafile);
  EXPECT_EQ(Ink(metafile + Line()), kLine);
}

TEST_F(Reading, TheExtentZoomAndOffsetsPlaceThePicture) {
  // The extent is 200 by 100 and the window 100 by 100, so the width decides: 100 / 200 = 0.5. The
  // point (120, 140) lies (120 - 100) * 0.5 = 10 across and (140 - 100) * 0.5 = 20 up, on row 80.
  EXPECT_EQ(Ink(Element(2, 6, {100, 100, 300, 200}) + Polyline({120, 140, 160, 140})), kLine);
  EXPECT_EQ(cgm.Scale(), 0.5);
  // The first corner is kept, the scale is not.
  EXPECT_EQ(Ink(Polyline({110, 120, 130, 120})), kLine);
  EXPECT_EQ(cgm.Scale(), 1.0);
  EXPECT_EQ(Ink(Element(2, 6, {0, 100, 100, 0}) + Polyline({10, 80, 30, 80})), kLine);
  EXPECT_EQ(Ink(Element(2, 6, {0, 0, 0, 0}) + Line()), kLine);

  view = {.client = {100, 50}, .zoom = 2, .xOffset = 5, .yOffset = 3};
  const QImage zoomed = Draw(Element(2, 6, {0, 0, 100, 50}) + Line());
  EXPECT_EQ(zoomed.size(), QSize(100, 100));
  // The offsets are in units of the metafile and are applied before the zoom: columns (10 - 5) * 2
  // = 10 to (30 - 5) * 2 = 50, and row 100 - (20 + 3) * 2 = 54.
  EXPECT_EQ(InkOf(zoomed), Box(10, 54, 50, 54));

  view = {.client = {100, 100}, .pixelRatio = 2};
  EXPECT_EQ(Ink(Line()), Box(20, 160, 61, 161));
}

TEST_F(Reading, TheImageIsBoundedWhateverTheZoom) {
  using Limits = std::numeric_limits<double>;
  // NaN compares false with both bounds, so a plain clamp would pass it on. The zooms at or near
  // zero would leave an image without rows.
  for (const double zoom : {1e6, Limits::infinity(), Limits::quiet_NaN(), 0.0, -1.0, 1e-9}) {
    view.zoom = zoom;
    const CgmPicture picture = cgm.ProcessCGM(Element(2, 6, {0, 0, 50, 50}) + Line(), "", view).value();
    EXPECT_EQ(picture.image.height(), picture.size.height);
    EXPECT_THAT(picture.size.height, testing::AllOf(testing::Ge(1), testing::Le(16384))) << zoom;
  }
}

TEST_F(Reading, TracesEllipsesOnlyWhereTheFolderExists) {
  const std::string arc = Element(4, 18, {50, 50, 60, 50, 50, 55, 0, 1, -1, 0});
  Draw(arc);
  EXPECT_FALSE(system.files.Exists("C:/tmp/debug"));

  system.Write("C:/tmp/debug", "from before");
  Draw(arc);
  // The old contents are replaced, not added to. The angles are those of the direction vectors:
  // (0, 1) gives pi / 2 = 1.57 and (-1, 0) gives pi = 3.14.
  EXPECT_EQ(system.Read("C:/tmp/debug"),
            "C:/A.CGM\r\ncenter: 50.00, 50.00\r\nP1: 60.00, 50.00\r\nP2: 50.00, 55.00\r\n"
            "start: .00, 1.00  angle= 1.57\r\nend  : -1.00, .00  angle= 3.14\r\nrotation:  .00\r\n");
}

TEST_F(Reading, DrawsAMetafileOfPlotutilsWithoutABox) {
  const test::CommandResult graph = system.home.Run("echo 0 0 1 1 2 4 | CGM_MAX_VERSION=1 graph -T cgm -L Pressure");
  ASSERT_EQ(graph.status, 0);
  view.client = {500, 500};
  const QImage image = Draw(graph.output);
  EXPECT_THAT(system.boxes.Take(), IsEmpty());
  // The frame takes the middle three fifths, the title stands above it and the numbers to its left.
  EXPECT_EQ(image.pixel(99, 240), kInk);
  EXPECT_GT(InkOf(image.copy(0, 0, 500, 95)).width(), 80);
  EXPECT_GT(InkOf(image.copy(0, 0, 98, 500)).height(), 290);

  // The numbers of the horizontal axis are top aligned: "1.0" hangs below the frame's bottom, the row with the
  // most ink, and only ticks stand above it, one at each 15 pixels.
  const auto inkOfRow = [&](int row) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, row) != kPaper;
    return count;
  };
  int bottom = 300;
  for (int row = bottom; row < 450; ++row) bottom = inkOfRow(row) > inkOfRow(bottom) ? row : bottom;
  EXPECT_EQ(bottom, 400);
  EXPECT_GT(InkOf(image.copy(230, bottom + 1, 40, 20)).width(), 20);
  // Ticks stand at 100 + 9 * 15 = 235 and at 250, so columns 237 to 248 lie between two of them
  // and are blank unless a label reaches above the frame's bottom.
  EXPECT_TRUE(InkOf(image.copy(237, bottom - 10, 12, 10)).isEmpty());
}

TEST_F(Reading, DrawsAMetafileOfGnuplotWithItsLabelsClearOfTheAxes) {
  const test::CommandResult plot = system.home.Run(
      "gnuplot -e 'set term cgm; set output \"/dev/stdout\"; unset key; set title \"Damped\"; plot [0:10] x'");
  ASSERT_EQ(plot.status, 0);
  view.client = {640, 480};
  const QImage image = Draw(plot.output);
  EXPECT_THAT(system.boxes.Take(), IsEmpty());
  // Inside the outline of the background, the plot's border is the first column with ink a third of the way down. The
  // numbers of the vertical axis end short of it, and the title stands above.
  const QRect page = InkOf(image);
  const auto inkIn = [&](int column) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) count += image.pixel(column, y) != kPaper;
    return count;
  };
  int border = page.left() + 3;
  while (border < 320 && inkIn(border) < 160) ++border;
  ASSERT_LT(border, 320);
  const QRect numbers =
      InkOf(image.copy(page.left() + 3, page.top() + 3, border - page.left() - 3, page.height() * 3 / 4));
  EXPECT_GT(numbers.width(), 5);
  // The copy starts at page.left() + 3, so the border would be its column border - page.left() -
  // 3, and at least two blank columns must lie before it.
  EXPECT_LT(numbers.right(), border - page.left() - 5);
  EXPECT_GT(InkOf(image.copy(border + 1, page.top() + 3, 400, 40)).width(), 20);
}

}  // namespace
}  // namespace vorn::cgm
