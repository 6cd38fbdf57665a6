/*
 * Drives the whole main window with keys, mouse, scroll bars and dialogs, and compares the view,
 * the pixels and the reported boxes. The fixture is both the test and its host: it writes a page
 * and a picture file into the scratch home, and each test then calls Start before it acts. Each
 * helper lets the window settle after its action, so that the checks see the finished state. Most
 * expected numbers rest on a 2000-pixel page in a 500-pixel window.
 */
#include "zoom/main_window.h"

#include <gmock/gmock.h>

#include <QTest>

#include "lib/ui/qt_geometry.h"
#include "platform/gui/controls.h"
#include "tests/support/gui_test.h"
#include "tests/support/page_file.h"
#include "tests/support/test_host.h"
#include "tests/zoom/fixtures.h"

namespace vorn::zoom {
namespace {

using testing::ElementsAre;

constexpr Size kPage{2000, 2000};
constexpr std::string_view kTooSmall = "Zoom area is too small";

class Magnilens : public testing::Test, public test::TestHost {
 protected:
  // The third spot leads to the lower right quarter of the same page. The bodies of these files
  // are written after the window is built, but before Start opens one.
  Magnilens() {
    Write("C:/VORN/etc/vorn.ini", "");
    Write("a.g4", test::PageFile(kPage, {{900, 900, 1100, 1000}}));
    Write("a.pic", PictureFileOf("a.g4", "Sheet A",
                                 {RectangleSpot({100, 100, 300, 300}, PictureHotSpotKind::Message, "corner"),
                                  RectangleSpot({900, 900, 1100, 1000}, PictureHotSpotKind::Message, "middle"),
                                  RectangleSpot({1700, 100, 1900, 300}, PictureHotSpotKind::Picture, "a.g4 -LR")}));
  }

  void Start(std::string commandLine) {
    // Fixed before the start, so that at full view one window pixel stands for 4 page pixels.
    page.setFixedSize(500, 500);
    window.Start(std::move(commandLine));
    test::Settle();
  }
  void Do(Command command) {
    window.MainWndProc(command);
    test::Settle();
  }
  void Key(Qt::Key key) {
    QTest::keyClick(&window, key);
    test::Settle();
  }
  // Equal points make a plain click.
  void DragOver(QPoint from, QPoint to) {
    QTest::mousePress(&page, Qt::LeftButton, {}, from);
    QTest::mouseRelease(&page, Qt::LeftButton, {}, to);
    test::Settle();
  }
  Rect View() const { return page.Shown().view; }

  // Built after the TestHost base, whose host it takes, and declared before `page`, which refers
  // into it.
  MainWindow window{host};
  PageWindow& page = window.Page();
};

TEST_F(Magnilens, WithoutAPageTheMenusAreGreyedAndKeysDoNoHarm) {
  Start("absent.g4 -UL");
  for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_End, Qt::Key_Tab, Qt::Key_Return, Qt::Key_B, Qt::Key_F2}) Key(key);
  DragOver({10, 10}, {99, 99});
  page.Bar(Axis::Vertical).triggerAction(QScrollBar::SliderToMaximum);
  EXPECT_THAT(boxes.Take(), ElementsAre("F0004", "No PIC file loaded - marker functions unavailable"));
  std::vector<bool> enabled;
  for (const QAction* item : window.menuBar()->actions()) enabled.push_back(item->isEnabled());
  // Only the first and the last menu stay usable without a page.
  EXPECT_THAT(enabled, ElementsAre(true, false, false, false, false, true));

  std::string huge = Format("%slines:%10ldppl:%12ld", kViewerIdentification, 30000, 30000);
  huge.resize(kImageFileHeaderSize, ' ');
  // A foreign file, a page cut off at 70 bytes, and a header that claims 30000 by 30000 pixels
  // with two bytes of data. Each has its own code and must leave no page open.
  const std::pair<std::string, const char*> faulty[] = {
      {"BM" + std::string(100, '\0'), "F0013"},
      {test::PageFile(kPage).substr(0, 70), "F0014"},
      {huge + "\xFF\xFF", "G0002"},
  };
  for (const auto& [bytes, code] : faulty) {
    Write("faulty.g4", bytes);
    page.ShowZoomPage("faulty.g4", std::nullopt);
    EXPECT_THAT(boxes.Take(), ElementsAre(code));
    EXPECT_FALSE(page.Page().IsOpen());
  }
  // It says which pages it shows and how one is made, rather than send the user on to a viewer that fails as well.
  Write("faulty.g4", "BM" + std::string(100, '\0'));
  page.ShowZoomPage("faulty.g4", std::nullopt);
  EXPECT_THAT(host.MessageBuffer(), testing::HasSubstr("Group 4 files that calspack makes, not faxpack"));
}

// The caption, the page and its menus belong to the picture before a report about its command line opens.
TEST_F(Magnilens, AReportAboutAnOpeningWaitsUntilThePageIsShown) {
  bool pageShown = false;
  // Looks at the window at the moment the box appears; after Start it would be too late to tell
  // the order.
  boxes.whenShown = [&](const Box& /*box*/) {
    pageShown = page.Page().IsOpen() && FromQt(window.windowTitle()) == "Sheet A";
  };
  Start("a.pic -XOFF 60 -XLEN 50");
  EXPECT_EQ(boxes.Take(), std::vector<std::string>{"a.pic -XOFF 60 -XLEN 50"});
  EXPECT_TRUE(pageShown);
  // The callback refers to a local variable, while `boxes` lives on after the test body.
  boxes.whenShown = {};
}

// Zooming in keeps 60% around the centre: 1200 of 2000 pixels, from 400 to 1600. An arrow or a bar
// step moves a tenth of the view, 120 pixels. The bar shows the offset in percent of the page, 520
// / 2000 = 26, but 100 once the view touches the end. A dragged slider moves the view only when it
// is let go.
TEST_F(Magnilens, KeysAndScrollBarsMoveTheView) {
  Start("a.g4");
  Key(Qt::Key_Equal);
  EXPECT_EQ(View(), (Rect{400, 400, 1600, 1600}));
  Do(Command::ShowFullImage);
  Key(Qt::Key_Equal);
  Key(Qt::Key_Down);
  EXPECT_EQ(View(), (Rect{400, 520, 1600, 1720}));
  EXPECT_EQ(page.Bar(Axis::Vertical).value(), 26);

  QScrollBar& bar = page.Bar(Axis::Horizontal);
  bar.triggerAction(QScrollBar::SliderSingleStepSub);
  EXPECT_EQ(View().left, 280);
  EXPECT_EQ(bar.value(), 14);
  bar.setSliderDown(true);
  bar.setSliderPosition(70);
  EXPECT_EQ(View().left, 280);
  bar.setSliderDown(false);
  EXPECT_EQ(View().right, 2000);
  EXPECT_EQ(bar.value(), 100);
}

// An offset of 100% leaves nothing to show, and a drag 4 pixels wide covers just 16 page pixels,
// so both are refused.
TEST_F(Magnilens, ARefusedViewLeavesTheOneBeforeIt) {
  Start("a.g4 -XOFF 100");
  EXPECT_EQ(View(), WholePage(kPage));
  DragOver({100, 100}, {104, 200});
  EXPECT_EQ(View(), WholePage(kPage));

  DragOver({100, 100}, {150, 150});
  DragOver({100, 100}, {150, 150});
  // The first drag shows 400 to 600, where a window pixel is 0.4 page pixels, so the second gives
  // 440 to 460. Enlarging the window makes that view too small, and the one before it returns with
  // the third report.
  EXPECT_EQ(View(), (Rect{440, 440, 460, 460}));
  page.setFixedSize(1300, 1300);
  test::Settle();
  EXPECT_EQ(View(), (Rect{400, 400, 600, 600}));
  EXPECT_THAT(boxes.Take(), ElementsAre(kTooSmall, kTooSmall, kTooSmall));
}

TEST_F(Magnilens, TheCaretFollowsTheViewAndAHotSpotMayPlaceThePageThatIsShown) {
  Start("a.pic");
  EXPECT_EQ(window.windowTitle(), "Sheet A");
  // The centre of "corner", page (200, 200), is window (50, 50).
  EXPECT_EQ(page.Caret(), QRect(47, 47, 6, 7));
  Key(Qt::Key_Return);
  Key(Qt::Key_Plus);
  // After zooming in, the view starts at 400 and "corner" is out of sight, so Tab and Return reach
  // "middle".
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);
  EXPECT_THAT(boxes.Take(), ElementsAre("corner", "middle"));

  Do(Command::ShowFullImage);
  // Window (450, 50) is page (1800, 200), inside the third spot. It opens the page without a
  // picture file, hence the plain title and no caret, and B goes back.
  DragOver({450, 50}, {450, 50});
  EXPECT_EQ(View(), (Rect{1000, 1000, 2000, 2000}));
  EXPECT_EQ(window.windowTitle(), "Magnilens");
  EXPECT_FALSE(page.Caret());
  EXPECT_FALSE(window.MainMenu().IsGreyed(Command::History));
  Key(Qt::Key_B);
  EXPECT_EQ(View(), WholePage(kPage));
  EXPECT_TRUE(window.MainMenu().IsGreyed(Command::History));
}

TEST_F(Magnilens, AMarkerStaysOnItsPagePixelsUntilItIsDeleted) {
  Start("a.pic");
  Do(Command::AddMarker);
  // The drag marks page pixels (1000, 960) to (1200, 1200).
  DragOver({250, 240}, {300, 300});
  const auto showsMarkerAt = [&](Point pagePoint) {
    return page.Image().pixel(ToQt(page.Shown().ToWindow(pagePoint))) == qRgb(255, 100, 0);
  };
  // Four scales are checked, down to a view from 784 to 1216, which still holds the marker. Its
  // middle keeps the page's colour, because only the outline is drawn.
  for (int step = 0; step < 4; ++step, Key(Qt::Key_Plus)) {
    EXPECT_TRUE(showsMarkerAt({1000, 960}) && showsMarkerAt({1200, 1200})) << step;
    EXPECT_FALSE(showsMarkerAt({1100, 1100}));
  }

  Do(Command::ShowFullImage);
  Do(Command::DeleteMarker);
  DragOver({400, 400}, {400, 400});
  // Window 290 is page 1160, inside the marker, yet nothing is deleted because the click before it
  // already ended the mode.
  DragOver({290, 290}, {290, 290});
  EXPECT_TRUE(showsMarkerAt({1200, 1200})) << "a click beside the markers ends the mode";
  Do(Command::DeleteMarker);
  DragOver({290, 290}, {290, 290});
  EXPECT_FALSE(showsMarkerAt({1200, 1200}));
  // The marker file goes with its last marker.
  EXPECT_FALSE(files.Exists("C:/VORN/etc/MKR0000"));

  // A click without a drag marks the one place.
  Do(Command::AddMarker);
  DragOver({100, 100}, {100, 100});
  EXPECT_TRUE(showsMarkerAt({400, 400}));
  // Four numbers of two bytes, low byte first: 0x0190 is 400, here for both corners.
  EXPECT_EQ(Read("C:/VORN/etc/MKR0000"), std::string("MKR1\x90\x01\x90\x01\x90\x01\x90\x01"));
  EXPECT_THAT(boxes.Take(), ElementsAre());
}

// The hot spot "middle" outlines the black area of the page, so its outline runs along that area's edges.
TEST_F(Magnilens, AHotSpotOutlineFollowsTheEdgesOfItsPagePixelsAtEveryScale) {
  Start("a.pic");
  const auto color = [&](Point point) { return page.Image().pixel(ToQt(point)); };
  const QRgb kWhite = qRgb(255, 255, 255);
  const QRgb kBlack = qRgb(0, 0, 0);
  for (int step = 0; step < 5; ++step, Key(Qt::Key_Plus)) {
    const PageView shown = page.Shown();
    const Rect outline = shown.ToWindow(Rect{900, 900, 1100, 1000});
    const Point middle{(outline.left + outline.right) / 2, (outline.top + outline.bottom) / 2};
    int dots = 0;
    // The outline is dotted, so the dots are counted along the top edge, and a quarter of its
    // width is enough.
    for (int x = outline.left; x <= outline.right; ++x) dots += color({x, outline.top}) == qRgb(100, 255, 0);
    EXPECT_GE(dots * 4, outline.Width()) << step;
    // Outside and inside each edge, one window pixel away.
    const struct {
      Point outside;
      Point inside;
    } edges[] = {{{middle.x, outline.top - 1}, {middle.x, outline.top + 1}},
                 {{outline.left - 1, middle.y}, {outline.left + 1, middle.y}},
                 {{middle.x, outline.bottom + 1}, {middle.x, outline.bottom - 1}},
                 {{outline.right + 1, middle.y}, {outline.right - 1, middle.y}}};
    for (const auto& edge : edges) {
      EXPECT_EQ(color(edge.outside), kWhite) << step << " " << &edge - edges;
      EXPECT_EQ(color(edge.inside), kBlack) << step << " " << &edge - edges;
    }
  }
}

TEST_F(Magnilens, TheFileDialogOffersThePathOptions) {
  Start("a.g4");
  // Set up before the command below, which opens the dialog it acts on.
  test::WhenDialogOpens([&](QWidget& dialog) {
    for (const int option : {3138, 3139, 3140}) EXPECT_TRUE(test::Control<QWidget>(dialog, option).isVisible());
    test::Press(dialog, 3139);
    test::Control<TextField>(dialog, 3125).SetText("a.pic");
    test::Press(dialog, 1);
  });
  Do(Command::Open);
  EXPECT_EQ(window.windowTitle(), "Sheet A");
}

TEST_F(Magnilens, OnlyValidPercentagesAreTaken) {
  Start("a.g4");
  const auto enter = [&](const char* in, const char* out) {
    test::WhenDialogOpens([&](QWidget& dialog) {
      test::Control<TextField>(dialog, 5050).SetText(in);
      test::Control<TextField>(dialog, 5051).SetText(out);
      test::Press(dialog, 5052);
    });
    Do(Command::SetZoomPercentages);
  };
  // 80 and 5 are the limits and are accepted. The next two pairs each have one bad value and must
  // leave both settings alone.
  enter("80", "5");
  enter("4", "50");
  enter("50", "81");
  EXPECT_THAT(boxes.Take(), ElementsAre("Zoom In percentage must be between 5 and 80",
                                        "Zoom Out percentage must be between 5 and 80"));
  Key(Qt::Key_Plus);
  Key(Qt::Key_Minus);
  // Zooming in by 80% leaves 400 of 2000 pixels, and zooming out by 5% makes them 420, around the
  // centre 1000. Had the refused 50 been taken, the view would be larger.
  EXPECT_EQ(View(), (Rect{790, 790, 1210, 1210}));
}

}  // namespace
}  // namespace vorn::zoom
