/*
 * Checks where the painter puts text, columns, pictures and hot spots, and what it does at its
 * limits. Most tests add styles first, then Show() a body and look at the painted image, the
 * PaintResult or the hot spots found on the way. Two markups are held to be equal when their
 * images match pixel by pixel, so no position needs to be written down. Changing the request and
 * calling Paint() again shows the same frame at another scroll position.
 */
#include "lib/picture/picture_file.h"
#include "lib/text.h"
#include "reader/render/line_break.h"
#include "tests/reader/render/painting.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;

class Layout : public Painting {};

std::string Lines(int count) { return ReplaceAll(std::string(count, '*'), "*", "<P>line</P>"); }

TEST_F(Layout, LinesBreakBehindBlanksAndALongWordStaysWhole) {
  // Ten characters and one pixel: ten fit and an eleventh does not.
  const int tenCharacters = Courier().Width("0123456789") + 1;
  // An ampersand ends the piece without a wrap, hence length 3. The blank behind the last word
  // stays on the line even beyond the width: "0123456789 " gives 11. A word that is too long is
  // kept whole at the start of a line, 13 characters; further along, 0 sends it to the next line.
  const struct {
    const char* text;
    bool atLineStart;
    size_t length;
    bool wrapped;
  } cases[] = {{"one two", true, 7, false},         {"one&two three four", true, 3, false},
               {"one two three", true, 8, true},    {"0123456789 x", true, 11, true},
               {"0123456789abc x", true, 13, true}, {"0123456789abc x", false, 0, true},
               {" 0123456789abc", false, 1, true}};
  for (const auto& c : cases) {
    const LineBreak found = FindLineBreak(Courier(), c.text, tenCharacters, c.atLineStart);
    EXPECT_EQ(std::pair(found.length, found.wrapped), std::pair(c.length, c.wrapped)) << c.text;
  }
}

TEST_F(Layout, DifferentMarkupForTheSameTextLooksTheSame) {
  AddStyle({.name = "SECRET", .flags = StyleHidden});
  AddStyle({.name = "STEP", .flags = StyleNewLine, .leadIn = "<N><MISSING>"});
  AddStyle({.name = "ITEM", .spaceAfter = 9, .flags = StyleNewLine | StyleAutoClose});
  AddStyle({.name = "LINE", .flags = StyleNewLine});
  // At this level the text inside NOVICE is left out; without an end tag that reaches to the end
  // of the frame.
  request.options.expertLevel = 1;
  // A line feed vanishes, and a carriage return is a blank in P, which has StyleFill, but a new
  // line in LINE, which lacks it. STEP's lead-in puts the tag's N, 7, in place of <N> and nothing
  // for <MISSING>. The last markup needs its own [/FRAME>, since the end tag added by Show()
  // begins with a character that no longer starts a tag.
  const std::pair<const char*, const char*> cases[] = {
      {"\r\n<P>\r\na\r\n</P>\r\n", "<P>a"},
      {"<P>a\nb", "<P>ab"},
      {"<P>&#65;&nosuch;", "<P>A"},
      {"<P>&EACUTE", "<P>\xE9"},
      {"<P>&#65 b&yuml", "<P>A b\xFF"},
      {"<P>a & b&;", "<P>a  b;"},
      {"<P>a\rb</NOSUCH>c", "<P>a bc"},
      {"<LINE>a\rb\n</LINE>", "<LINE>a</LINE><LINE>b</LINE>"},
      {"<SECRET>x<P>y</SECRET><!-- z --><NOVICE>n</NOVICE><P>a", "<P>a"},
      {"<?IF TEST='1 eq 2'><P>x</P><?ELSE><P>a<?ENDIF>", "<P>a"},
      {"<STEP N=7></STEP>", "<P>7"},
      {"<ITEM>a<ITEM>b", "<ITEM>a</ITEM><ITEM>b"},
      {"<ITEM>a</ITEM>b", "<ITEM>a</ITEM><P>b"},
      {"<P>a<NOVICE>the end tag is missing", "<P>a"},
      {"<?SET MARKUPST='['>[P>a[/FRAME>", "<P>a"},
  };
  const QImage blank = Picture("");
  for (const auto& [markup, plain] : cases) {
    EXPECT_TRUE(Picture(markup) == Picture(plain)) << markup;
    // Two empty images would be equal as well, so the last one must differ from the blank.
    EXPECT_FALSE(image == blank);
  }
}

TEST_F(Layout, TabsLineEndsAndColumnsPlaceTheText) {
  AddStyle({.name = "T", .tabStops = {100, 60}, .flags = StyleNewLine});
  AddStyle({.name = "ROW", .rightIndent = 70, .flags = StyleColumnStart});
  AddStyle({.name = "CELL", .leftIndent = 100, .rightIndent = 150, .flags = StyleColumnNext});
  Show(
      "<T>\t<HOTSPOT>a</HOTSPOT>\t<HOTSPOT>b</HOTSPOT> \r\n <HOTSPOT>c</HOTSPOT></T>"
      "<ROW>three <X>short</X> lines<CELL><HOTSPOT>d</HOTSPOT></CELL></ROW><P><HOTSPOT>e</HOTSPOT>");
  EXPECT_EQ(Start(0), (Point{100, 1}));
  // The second stop, 60, is already passed once a stands at 100, so the tab goes on to 150.
  EXPECT_EQ(Start(1), (Point{150, 1}));
  EXPECT_EQ(Start(2), (Point{kMargin + Courier().Width(" "), 2}));
  EXPECT_EQ(Start(3), (Point{100 + kMargin, 3}));
  EXPECT_EQ(Start(4), (Point{kMargin, 6})) << "below the longer column";
}

TEST_F(Layout, TheRunsOfACentredLineAreCentredTogetherAndHitWhereTheyStand) {
  AddStyle({.name = "C", .alignment = Alignment::Centre, .flags = StyleNewLine});
  Show("<C><HOTSPOT>ab</HOTSPOT>&#45;<HOTSPOT>cd</HOTSPOT></C>");
  EXPECT_NEAR(Start(0).x, 150 - Courier().Width("ab-cd") / 2, 1);
  // The window is 300 wide, so the middle of the five characters, the hyphen, stands at 150. One
  // character further right is the middle of c, in the second hot spot.
  EXPECT_EQ(painter.HotSpots().HitTestHotSpots({150 + Courier().Width("c"), kMargin + LineHeight()}), 1U);
  EXPECT_EQ(HotSpots().at(1).caret.x, Start(1).x);
}

TEST_F(Layout, ScrollingDropsHotSpotsAboveAndReachesBeyondSixteenBits) {
  // At 11 pixels a line this is already 33000, more than a signed 16-bit number holds.
  constexpr int kLines = 3000;
  const PaintResult top =
      Show("<HOTSPOT>a</HOTSPOT><?IF TEST='1 eq 1'>" + Lines(kLines) + "<HOTSPOT>b</HOTSPOT><?ENDIF>");
  EXPECT_TRUE(top.downArrowShown && !top.upArrowShown && !top.frameEndPainted);
  request.target.scrollPosition = kLines * LineHeight() - 50;
  // The IF now lies above the window but must still take effect for the text below it.
  const PaintResult bottom = Paint();
  EXPECT_TRUE(!bottom.downArrowShown && bottom.upArrowShown && bottom.frameEndPainted);
  ASSERT_EQ(HotSpots().size(), 1U);
  EXPECT_EQ(HotSpots()[0].HotSpotTextLink(), "b");
}

TEST_F(Layout, AHotSpotIsLaidOutToItsEndBelowTheWindow) {
  const PaintResult shown = Show("<HOTSPOT>" + Lines(40) + "</HOTSPOT><P>after");
  EXPECT_TRUE(shown.downArrowShown && !shown.frameEndPainted);
  ASSERT_EQ(HotSpots().size(), 1U);
  // One rectangle for each line's word, including those under the window's edge: the hot spot is
  // finished before the painting stops.
  EXPECT_EQ(HotSpots()[0].wordRectangles.size(), 40U);
}

TEST_F(Layout, AWindowTooNarrowForAnyTextIsLaidOutToTheEnd) {
  AddStyle({.name = "R", .alignment = Alignment::Right, .flags = StyleNewLine});
  // Five pixels are less than one margin, so no word fits. The layout must still move on through
  // the text; the height leaves room for one word after another.
  request.target.size = {5, 5000};
  EXPECT_TRUE(Show("<P>some words <HOTSPOT>and more</HOTSPOT></P><R>on the right</R>").frameEndPainted);
}

TEST_F(Layout, APictureCarriesItsHotSpotsAndAChangedFileIsNoticed) {
  const auto draw = [&](const char* color) {
    return home.Run(Format("ppmmake %ls 30 20 | ppmtobmp -quiet >drive_c/p.bmp", color)).status;
  };
  ASSERT_EQ(draw("red"), 0);
  PictureFile file{.header = {.pictureName = "p.bmp", .width = 60, .height = 40, .scaleToWindow = true}};
  file.hotSpots.push_back(
      {.kind = PictureHotSpotKind{5}, .pointCount = 2, .points = {{{0, 0}, {10, 10}}}, .text = "#2"});
  ASSERT_TRUE(file.Write(files, "p.pic"));
  responses.Set("which", "P.PIC");
  request.target.scrollPosition = 10;
  // The picture starts at 20, 40: 5 behind the margin of 15, and 50 less the 10 scrolled. It is 60
  // by 40, so 79, 79 is its last red pixel and 80 lies outside.
  Show("<GRAPHIC BOARDNO='$which' WINDOW='|5,50'>");
  EXPECT_EQ(image.pixelColor(20 + 59, 40 + 39), Qt::red);
  EXPECT_EQ(image.pixelColor(20 + 60, 40 + 39), Qt::white);
  actions.ActivateHotSpot(HotSpots().at(painter.HotSpots().HitTestHotSpots({30, 50}).value()));
  EXPECT_THAT(followedReferences, ElementsAre("#2"));
  ASSERT_EQ(draw("blue"), 0);
  // The frame is only painted again, not opened, so the new colour shows that the changed file was
  // read once more.
  Paint();
  EXPECT_EQ(image.pixelColor(20, 40), Qt::blue);
}

TEST_F(Layout, AHotSpotOfOnlyAPictureIsReachedByTheCaretAlone) {
  ASSERT_EQ(home.Run("ppmmake red 30 20 | ppmtobmp -quiet >drive_c/p.bmp").status, 0);
  Show("<HOTSPOT><GRAPHIC BOARDNO=p.bmp></HOTSPOT><HOTSPOT>b</HOTSPOT>");
  ASSERT_EQ(HotSpots().size(), 2U);
  EXPECT_TRUE(HotSpots()[0].wordRectangles.empty());
  EXPECT_EQ(image.pixelColor(kMargin + 10, kMargin + 10), Qt::red);
  // Without word rectangles there is nothing for the mouse to hit, though the picture is painted
  // there and the caret rests on the hot spot.
  EXPECT_FALSE(painter.HotSpots().HitTestHotSpots({kMargin + 10, kMargin + 10}));
  EXPECT_EQ(painter.HotSpots().HotSpotCaret(), 0U);
}

TEST_F(Layout, AnErrorIsReportedOnceForEachShowing) {
  Show("<GRAPHIC BOARDNO=gone.bmp><GRAPHIC></HOTSPOT><ACTION></ACTION>");
  // The second painting must add no box: the list below has each of the four once.
  Paint();
  EXPECT_THAT(boxes.Take(), ElementsAre("F0004", "P0001", "H0004", "H0003"));
  viewing.ShowFrame(0);
  Paint();
  EXPECT_EQ(boxes.Take().size(), 4U);
}

TEST_F(Layout, TooManyStylesOrHotSpotsAreUnrecoverable) {
  // With the usual height the painting could stop at the lower edge before it reaches the limits.
  // Fifteen open styles and 95 hot spots are still accepted, one more of either is fatal.
  request.target.size.height = 1000;
  const auto times = [](int count, const char* markup) { return ReplaceAll(std::string(count, '*'), "*", markup); };
  Show(times(15, "<P>") + times(95, "<HOTSPOT></HOTSPOT>"));
  EXPECT_THROW(Show(times(16, "<P>")), test::Fatal);
  EXPECT_THROW(Show(times(96, "<HOTSPOT></HOTSPOT>")), test::Fatal);
  EXPECT_THAT(boxes.Take(), ElementsAre("P0007", "H0001"));
}

TEST(FontSize, StepsStopAtTheLimitsAndTurnRoundFromNormal) {
  FontCache fonts;
  for (int i = 0; i < 10; ++i) fonts.ChangeFontSize(FontSizeStep::Smaller);
  EXPECT_EQ(fonts.FontSizeFactor(), 0.35);
  fonts.ChangeFontSize(FontSizeStep::Larger);
  // After the smallest size a larger step starts from normal and not from 0.35: the height of 21
  // grows to 32.
  EXPECT_EQ(fonts.GetStyleFont(FontFamily::Helv, 6, 21).Spec(), (FontSpec{.height = 32, .bold = true, .italic = true}));
}

}  // namespace
}  // namespace vorn::reader
