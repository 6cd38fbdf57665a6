/*
 * Opens pictures in a viewer window and drives it with keys, clicks and drags. The checks read the
 * client area's pixels, the places of the hot spots and the boxes raised, since a picture and its
 * hot spots have to move together through scrolling, stretching and zooming. Printing goes to a
 * PDF in the test's home, which is turned back into an image or text. The last tests show bitmaps
 * too large for memory, which are read from their files as they are painted.
 */
#include <QMenuBar>
#include <QScreen>

#include "lib/ui/qt_geometry.h"
#include "picview/picture_printing.h"
#include "tests/picview/viewer_fixture.h"
#include "tests/support/bytes_read.h"
#include "tests/support/large_bitmap.h"

namespace vorn::picview {
namespace {

using cgm::Box;

class Display : public ViewerFixture {
 protected:
  static QRect BlackOf(const QImage& image) {
    QRect black;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The threshold leaves room for the greys that smoothing and printing make at edges.
        if (qGray(image.pixel(x, y)) < 100) black |= QRect(x, y, 1, 1);
      }
    }
    return black;
  }
  QRect Black() const { return BlackOf(Client().Image()); }

  // Where the page's picture area is black, in hundredths of that area.
  QRect Print(std::optional<Rect> view) const {
    constexpr int kMargin = 120;
    PrintJob job(QString::fromStdString(home.Path() / "out.pdf"));
    EXPECT_TRUE(PrintPicture(job, window->GetViewer(), view, QDateTime({1999, 3, 7}, {9, 5})));
    EXPECT_EQ(home.Run("pdftoppm -r 300 -gray -singlefile out.pdf sheet").status, 0);
    const QImage sheet(QString::fromStdString(home.Path() / "sheet.pgm"));
    // At 300 dots an inch the margin and the 150 rows of the header are cut away first. Scaling to
    // 100 by 100 without keeping the proportions then makes both directions hundredths.
    return BlackOf(sheet.copy(QRect({kMargin, kMargin}, job.PageSize()).adjusted(0, 150, 0, 0)).scaled(100, 100));
  }
};

TEST_F(Display, KeysScrollByTheirStepsAndHotSpotsScrollAlong) {
  Write("big.g4", test::PageFile({3000, 3000}, {{300, 200, 310, 210}}));
  StartOn({{.pictureName = "big.g4"}, {Spot({{300, 200}, {309, 209}}, Kind::Message, "hit")}});
  EXPECT_TRUE(window->screen()->geometry().contains(window->frameGeometry()));
  EXPECT_FALSE(IsGreyed(Command::PrintCurrentView));
  const int bar = window->centralWidget()->width() - Client().width();
  Resize(320 + bar, 256 + bar);

  // In a client area of 320 by 256 the steps are a half or a sixteenth of it, one pixel more going
  // forward and one less going back. Down moves 16 + 1 = 17 and Up 16 - 1 = 15, which leaves 2,
  // and End moves 160 + 1 = 161.
  const std::pair<Qt::Key, Point> steps[] = {
      {Qt::Key_Up, {0, 0}},         {Qt::Key_Down, {0, 17}},  {Qt::Key_Up, {0, 2}},
      {Qt::Key_PageDown, {0, 131}}, {Qt::Key_PageUp, {0, 4}}, {Qt::Key_End, {161, 4}},
      {Qt::Key_Right, {182, 4}},    {Qt::Key_Home, {23, 4}},  {Qt::Key_Left, {4, 4}},
  };
  for (const auto& [key, position] : steps) {
    Key(key);
    EXPECT_EQ(Client().Scroll(), position);
  }
  EXPECT_EQ(Black(), QRect(296, 196, 10, 10));
  Click({296, 196});
  EXPECT_THAT(boxes.Take(), ElementsAre("hit"));
}

TEST_F(Display, TheLastPixelCanBeReachedWhenOneBarCallsForTheOther) {
  Start("page.g4");
  EXPECT_TRUE(IsGreyed(Command::PrintCurrentView));
  // The picture is 400 by 200. At 300 wide it needs the horizontal bar, and this bar takes so many
  // of the 205 rows that the vertical one is needed as well.
  Resize(300, 205);
  for (int i = 0; i < 3; ++i) {
    Key(Qt::Key_End);
    Key(Qt::Key_PageDown);
  }
  EXPECT_EQ(Client().VisibleRect().right, 400);
  EXPECT_EQ(Client().VisibleRect().bottom, 200);
}

TEST_F(Display, OnlyAViewWithScrollBarsCanBePrinted) {
  Start("page.g4");
  const auto printable = [&] {
    window->menuBar()->actions().at(0)->menu()->aboutToShow();  // as when the menu opens
    return !IsGreyed(Command::PrintCurrentView);
  };
  Resize(200, 100);
  EXPECT_TRUE(printable());
  // As the picture information dialog does.
  State().scaleToWindow = true;
  window->GetViewer().SwapPicture("");
  EXPECT_FALSE(printable()) << "the stretched picture is all in sight";
  State().scaleToWindow = false;
  window->GetViewer().SwapPicture("");
  Resize(200, 100);
  EXPECT_TRUE(printable());
}

TEST_F(Display, AStretchedPictureKeepsItsStoredPlaceAndSizeWhateverTheWindow) {
  StartOn({{.pictureName = "page.g4", .x = 120, .y = 80, .width = 200, .height = 400, .scaleToWindow = true},
           {Spot({{50, 100}, {100, 200}})}});
  EXPECT_EQ(window->pos(), QPoint(120, 80));
  EXPECT_EQ(ClientSize(), (Size{201, 401}));
  Resize(500, 500);
  // The black part of the page, 100 to 200 across and 50 to 100 down, is halved across and doubled
  // down by the stored 200 by 400. The window of 500 by 500 has no say in it.
  EXPECT_EQ(Black(), QRect(50, 100, 50, 100));
  EXPECT_EQ(ShapeAt(0), (Shape{{50, 100}, {100, 200}}));

  StartOn({{.pictureName = "page.g4", .x = 32000, .y = -32000}});
  EXPECT_TRUE(window->screen()->geometry().contains(window->frameGeometry()));
  EXPECT_EQ(ClientSize(), (Size{401, 201}));
}

TEST_F(Display, AMaximisedWindowIsNotFitted) {
  Start("page.g4");
  window->showMaximized();
  // The new size has to have arrived before it is measured, or the comparison below would start
  // from the old one.
  test::Settle();
  const Size maximised = ClientSize();
  Click({5, 5}, Qt::RightButton);
  EXPECT_EQ(ClientSize(), maximised);
}

TEST_F(Display, AMetafileOpensAtItsStoredSizeAndZoomsToABandOfTwentyPixels) {
  Write("square.cgm", SquareMetafile());
  const Shape corners{{101, 103}, {299, 297}};
  StartOn({{.pictureName = "square.cgm", .width = 400, .height = 400}, {Spot(corners)}});
  EXPECT_EQ(Black(), Box(100, 100, 300, 300));

  DragOut({50, 50}, {250, 150}, Qt::RightButton);
  EXPECT_EQ(window->GetViewer().DisplaySize(), (Size{400, 800}));
  // The band is 200 by 100 in a window of 400 by 400, so its width limits the zoom to 400 / 200 =
  // 2. The corner (101, 103) goes to ((101 - 50) * 2, (103 - 50) * 2) = (102, 106).
  EXPECT_EQ(ShapeAt(0), (Shape{{102, 106}, {498, 494}}));
  EXPECT_EQ(Black().topLeft(), QPoint(100, 100));
  DragOut({10, 10}, {30, 67}, Qt::RightButton);
  EXPECT_GT(window->GetViewer().DisplaySize().height, 2800);

  // A band 19 wide is one short of the least, so it counts as a click and brings back the whole
  // picture. The hot spot returns to its exact corners, without rounding left over from two zooms.
  DragOut({10, 10}, {29, 67}, Qt::RightButton);
  EXPECT_EQ(Black(), Box(100, 100, 300, 300));
  EXPECT_EQ(ShapeAt(0), corners);
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(Display, TheZoomShowsTheBandAndHotSpotsStayOnTheDrawingInAnyWindow) {
  Write("square.cgm", SquareMetafile());
  StartOn({{.pictureName = "square.cgm", .width = 600, .height = 400}, {Spot({{100, 100}, {300, 300}})}});
  const auto expectCornerAt = [&](int x, int y) {
    EXPECT_EQ(Black().topLeft(), QPoint(x, y));
    EXPECT_EQ(ShapeAt(0).front(), (Point{x, y}));
  };
  DragOut({50, 50}, {350, 250}, Qt::RightButton);
  expectCornerAt(100, 100);
  // This band is taken from the picture as already zoomed, so the corner at (100, 100) moves to
  // ((100 - 80) * 2, (100 - 60) * 2) = (40, 80).
  DragOut({80, 60}, {380, 260}, Qt::RightButton);
  expectCornerAt(40, 80);

  // Now it is the width that limits the picture.
  Resize(200, 400);
  DragOut({20, 40}, {120, 240}, Qt::RightButton);
  expectCornerAt(40, 80);
  // Stored hot spots are those of the unzoomed picture. In a window of 200 by 400 it is drawn at
  // half size and stands on the bottom edge, so the corner is at 100 / 2 = 50 across and 200 + 100
  // / 2 = 250 down.
  EXPECT_EQ(ShapeOf(window->GetViewer().StoreWindowGeometry().hotSpots[0]), (Shape{{50, 250}, {150, 350}}));
  Click({5, 5}, Qt::RightButton);
  expectCornerAt(50, 250);

  DragOut({20, 40}, {120, 240}, Qt::RightButton);
  window->GetViewer().SwapPicture("page.g4");
  EXPECT_EQ(ShapeAt(0), (Shape{{50, 250}, {150, 350}}));
}

TEST_F(Display, PrintsThePictureOrTheViewStretchedUnderItsHeader) {
  Start("page.g4");
  EXPECT_EQ(Print(std::nullopt), QRect(25, 25, 25, 25));
  EXPECT_THAT(home.Run("pdftotext out.pdf - | tr -s ' \\n' ' '").output,
              testing::HasSubstr("Plateshow Print (3-7-1999 -- 09:05) Image Title: (NONE)"));

  StartOn({{.pictureName = "page.g4", .width = 800, .height = 400, .title = "Pump", .scaleToWindow = true}});
  // Stretched to 800 by 400, the black part runs from 200 to 400 across and from 100 to 200 down.
  // Seen from the view's corner (200, 0) and measured against its 400 by 200, that is the left
  // half of the lower half.
  EXPECT_EQ(Print(Rect{200, 0, 600, 200}), QRect(0, 50, 50, 50));
  EXPECT_THAT(home.Run("pdftotext out.pdf -").output, testing::HasSubstr("Image Title: Pump"));
  State().scaleToWindow = true;
  // With the state set to stretch, the view is passed over and the whole picture is printed.
  EXPECT_EQ(Print(Rect{200, 0, 600, 200}), QRect(25, 25, 25, 25));
}

TEST_F(Display, APrintoutThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  Start("page.g4");
  Print(std::nullopt);
  const std::string before = home.Read("out.pdf");
  Status printed;
  {
    // Room for half of the earlier printout makes the new one fail on the way. The block ends the
    // shortage before the old file is read again.
    const test::FullDisk full(before.size() / 2);
    PrintJob job(QString::fromStdString(home.Path() / "out.pdf"));
    printed = PrintPicture(job, window->GetViewer(), std::nullopt, QDateTime({1999, 3, 7}, {9, 6}));
  }
  ASSERT_FALSE(printed);
  EXPECT_EQ(printed.Failure().message,
            "Cannot write to printer\n" + (home.Path() / "out.pdf").string() + ": File too large");
  EXPECT_EQ(home.Read("out.pdf"), before);
}

// Rows that the file had when it was opened and has lost since are reported, and the paint ends there; rows that it
// never had are drawn as a picture in memory has them.
TEST_F(Display, RowsCutFromABitmapShownFromItsFileAreReported) {
  constexpr int kSide = 7400;
  const test::LargeBitmap bitmap{{kSide, kSide}, 8};
  const HostPath path = home.Path() / "drive_c/big.bmp";
  // The file lacks 100 rows from the start, so opening it must raise no box.
  bitmap.Write(
      path, {}, [](int, std::span<uint8_t>) {}, bitmap.FileSize() - bitmap.RowBytes() * 100);
  Start("big.bmp");
  ASSERT_TRUE(window->GetViewer().Picture()->bands);
  EXPECT_THAT(boxes.Take(), IsEmpty());

  // Stored from the bottom row up, so the rows at the top go first.
  std::filesystem::resize_file(path, bitmap.PixelOffset() + uint64_t{bitmap.RowBytes()} * kSide / 2);
  Client().RepaintNow();
  test::Settle();
  EXPECT_THAT(boxes.Take(), ElementsAre("D0002"));
  EXPECT_THAT(host.MessageBuffer(), testing::HasSubstr("big.bmp can no longer be read"));
  // Once for the picture: the paint that the box's closing brings would raise it again and again.
  Client().RepaintNow();
  test::Settle();
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

// Too large to hold: black but for its last rows, which are white, and a black square near its far corner.
TEST_F(Display, ABitmapTooLargeToHoldIsShownScrolledAndPrintedFromItsFile) {
  constexpr int kSide = 7400;
  constexpr int kWhiteRows = 1400;
  const QRect square(7300, 7300, 40, 40);
  std::vector<int> rows;
  for (int y = kSide - kWhiteRows; y < kSide; ++y) rows.push_back(y);
  test::LargeBitmap{{kSide, kSide}, 8}.Write(home.Path() / "drive_c/big.bmp", rows, [&](int y, std::span<uint8_t> row) {
    for (int x = 0; x < kSide; ++x) row[x] = square.contains(x, y) ? 0 : 255;
  });
  StartOn({{.pictureName = "big.bmp"}, {Spot({{7300, 7300}, {7339, 7339}}, Kind::Message, "corner")}});
  EXPECT_THAT(boxes.Take(), IsEmpty());
  EXPECT_EQ(exitCode, std::nullopt);
  EXPECT_TRUE(window->GetViewer().Picture()->bands);
  EXPECT_TRUE(window->screen()->geometry().contains(window->frameGeometry()));
  EXPECT_EQ(Black(), QRect(QPoint(0, 0), Client().size()));

  // The start value is no possible position, so the keys are pressed at least once, and the loop
  // ends when a round no longer moves the picture.
  for (Point last{-1, -1}; Client().Scroll() != last;) {
    last = Client().Scroll();
    Key(Qt::Key_End);
    Key(Qt::Key_PageDown);
  }
  const QPoint corner = ToQt(Client().Scroll());
  EXPECT_EQ(Client().VisibleRect().right, kSide);
  EXPECT_EQ(Client().VisibleRect().bottom, kSide);
  EXPECT_EQ(Black(), square.translated(-corner));
  Click(QPoint(7310, 7310) - corner);
  EXPECT_THAT(boxes.Take(), ElementsAre("corner"));

  // A repaint reads what it shows, and little else: the event loop reads a few bytes of its own.
  const uint64_t shown = uint64_t(Client().width()) * Client().height();
  const uint64_t before = test::BytesRead();
  Client().RepaintNow();
  const uint64_t read = test::BytesRead() - before;
  EXPECT_GE(read, shown);
  EXPECT_LE(read, shown + 1024);

  const QRect view = ToQt(Client().VisibleRect());
  const QRect printed = Print(FromQt(view));
  const QRectF expected(QPointF(square.topLeft() - view.topLeft()) * 100 / view.width(),
                        QSizeF(square.size()) * 100 / view.width());
  EXPECT_NEAR(printed.center().x(), expected.center().x(), 2);
  EXPECT_NEAR(printed.width(), 100.0 * square.width() / view.width(), 2);
  // The square is too small to be sure to leave a mark.
  const QRect whole = Print(std::nullopt);
  EXPECT_EQ(whole.topLeft(), QPoint(0, 0));
  EXPECT_EQ(whole.right(), 99);
  EXPECT_GE(whole.bottom(), 100 * (kSide - kWhiteRows) / kSide - 1);

  State().scaleToWindow = true;
  window->GetViewer().SwapPicture("");
  test::Settle();
  const QImage stretched = Client().Image();
  // The black rows end at 6000 of 7400, scaled to the client's height.
  const int blackEnd = Client().height() * (kSide - kWhiteRows) / kSide;
  EXPECT_EQ(BlackOf(stretched.copy(0, 0, Client().width(), blackEnd + 2)), QRect(0, 0, Client().width(), blackEnd));
  EXPECT_EQ(BlackOf(stretched.copy(0, blackEnd + 2, Client().width() / 2, 40)), QRect());
  EXPECT_NEAR(ShapeAt(0).front().x, 7300.0 * Client().width() / kSide, 1);
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

}  // namespace
}  // namespace vorn::picview
