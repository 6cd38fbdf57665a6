/*
 * Opens generated page files in a canvas of 400 by 300 pixels and checks what reaches the window.
 * Open writes the file, waits for decoding and lets pending events run, so that the tests can then
 * read finished pixels from the canvas and its locator. Views change through ShowView or mouse
 * drags, and the current one is read back from Shown.
 */
#include "lib/ui/page_canvas.h"

#include <gtest/gtest.h>

#include <QTest>

#include "lib/ui/qt_geometry.h"
#include "tests/support/gui_test.h"
#include "tests/support/page_file.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

class PageCanvasTest : public testing::Test, public test::TestHost {
 protected:
  PageCanvasTest() {
    canvas.setParent(&window);
    canvas.setGeometry(0, 0, 400, 300);
    window.resize(696, 600);
    canvas.PlaceLocator();
    window.show();
  }

  void Open(const std::string& file) {
    Write("page.g4", file);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(canvas.OpenPage(files, "page.g4"), std::nullopt);
    canvas.FinishDecoding();
    test::Settle();
  }

  static void DragOver(Canvas& over, QPoint from, QPoint to) {
    QTest::mousePress(&over, Qt::LeftButton, {}, from);
    QTest::mouseRelease(&over, Qt::LeftButton, {}, to);
    test::Settle();
  }

  // The window is declared first so that the canvas, its child, is destroyed before it. In the
  // other order the window would delete a member of this class.
  QWidget window;
  PageCanvas canvas{&window, Qt::red, PageCanvas::MarginPress::Ignored};
};

// Magnified, a page pixel begins at the nearest window pixel; the mapping rounds down.
bool IsBlackAt(const Canvas& canvas, Point point, QPoint slack) {
  // Points outside the image count as not black, which the check for validity has to settle before
  // the pixel is read.
  const auto black = [&](QPoint p) { return canvas.Image().valid(p) && canvas.Image().pixel(p) == qRgb(0, 0, 0); };
  return black(ToQt(point)) || black(ToQt(point) + slack);
}

TEST_F(PageCanvasTest, NoThinLineVanishesOrLeavesItsPlaceAtAnyScale) {
  // The lines are one pixel thick and include the page's outermost columns and rows. With the
  // whole page shown, 2203 rows share 300, about seven to a window row, so plain sampling would
  // lose most of them.
  const Size page{1700, 2203};
  const int columns[] = {0, 7, 801, 850, 853, 1699};
  const int rows[] = {0, 13, 1000, 1101, 1104, 2202};
  std::vector<Rect> lines;
  for (const int x : columns) lines.push_back({x, 0, x + 1, page.height});
  for (const int y : rows) lines.push_back({0, y, page.width, y + 1});
  Open(test::PageFile(page, lines));

  const auto expectLines = [&](const Canvas& on, const PageView& shown) {
    // This point has to lie off all the lines: page column 400 is between 7 and 801, row 500
    // between 13 and 1000. In views that begin further in, the view's corner takes its place.
    const Point between = shown.ToWindow(Point{std::max(shown.view.left, 400), std::max(shown.view.top, 500)});
    for (const int x : columns) {
      if (x < shown.view.left || x >= shown.view.right) continue;
      EXPECT_TRUE(IsBlackAt(on, {shown.ToWindow(Point{x, 0}).x, between.y}, {1, 0})) << x << " " << shown.view.Width();
    }
    for (const int y : rows) {
      if (y < shown.view.top || y >= shown.view.bottom) continue;
      EXPECT_TRUE(IsBlackAt(on, {between.x, shown.ToWindow(Point{0, y}).y}, {0, 1})) << y << " " << shown.view.Width();
    }
    EXPECT_FALSE(IsBlackAt(on, between, {}));
  };
  expectLines(canvas.PageLocator(), canvas.PageLocator().Thumbnail());
  // A reach of 150 asks for 300 page rows in 300 window rows; 152 and 149 lie just to either side
  // of that. The second middle is the page's corner, so those requests hang over its edge.
  for (const int reach : {5000, 700, 333, 152, 150, 149, 77, 9}) {
    for (const Point middle : {Point{851, 1102}, Point{page.width, page.height}}) {
      canvas.ShowView({middle.x - reach, middle.y - reach, middle.x + reach, middle.y + reach});
      test::Settle();
      expectLines(canvas, canvas.Shown());
    }
  }
}

TEST_F(PageCanvasTest, DragsZoomHereAndInTheLocatorAndTheRightButtonShowsAll) {
  Open(test::PageFile({1200, 1200}));
  DragOver(canvas, {10, 10}, {200, 200});
  DragOver(canvas, {100, 100}, {100, 200});
  EXPECT_EQ(canvas.Shown().view, (Rect{0, 0, 1200, 1200})) << "from the margin, or without width";

  // The whole page is drawn at a quarter of its size, 300 pixels wide, with a margin of 50 at each
  // side. Column 150 is thus (150 - 50) * 4 = 400 and column 250 is 800; rows 100 and 175 give 400
  // and 700.
  DragOver(canvas, {250, 175}, {150, 100});
  EXPECT_EQ(canvas.Shown().view, (Rect{400, 400, 800, 700}));

  const Rect thumbnail = canvas.PageLocator().Thumbnail().target;
  DragOver(canvas.PageLocator(), {thumbnail.right - 30, thumbnail.bottom - 30}, {999, 999});
  // The drag ended far outside the locator and is cut off at the page's edge.
  EXPECT_EQ(canvas.Shown().view.bottom, 1200);
  EXPECT_GT(canvas.Shown().view.left, 700);

  QTest::mouseClick(&canvas, Qt::RightButton);
  EXPECT_EQ(canvas.Shown().view, (Rect{0, 0, 1200, 1200}));
}

TEST_F(PageCanvasTest, ACutPageEndsInBlackAndABadFileLeavesNoPage) {
  const std::string whole = test::PageFile({400, 300});
  // A blank row takes one bit in Group 4 coding, so 20 bytes hold 160 rows. At natural size row
  // 159 is the last white one and row 160 the first black one.
  Open(whole.substr(0, kImageFileHeaderSize + 20));
  EXPECT_FALSE(IsBlackAt(canvas, {200, 159}, {}));
  EXPECT_TRUE(IsBlackAt(canvas, {200, 160}, {}));
  EXPECT_TRUE(canvas.PageLocator().isVisible());
  EXPECT_TRUE(canvas.Page().Holds(files, "C:/PAGE.G4"));
  Write("page.g4", whole);
  // Holding a page depends on the file's present state as well as its name: once rewritten, it no
  // longer counts as the one shown.
  EXPECT_FALSE(canvas.Page().Holds(files, "page.g4"));

  Write("bitmap.g4", "BM" + std::string(100, '\0'));
  Write("short.g4", whole.substr(0, 70));
  EXPECT_EQ(canvas.OpenPage(files, "absent.g4"), PageFailure::CannotOpen);
  EXPECT_EQ(canvas.OpenPage(files, "bitmap.g4"), PageFailure::NotGroup4);
  EXPECT_EQ(canvas.OpenPage(files, "short.g4"), PageFailure::Header);
  // The failed attempts have also closed the page that was open before.
  EXPECT_FALSE(canvas.Page().IsOpen());
  EXPECT_FALSE(canvas.PageLocator().isVisible());
}

}  // namespace
}  // namespace vorn
