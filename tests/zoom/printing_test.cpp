/*
 * Prints made-up pages into PDF files in the test's home folder and examines the result with the
 * tools pdftotext, pdftoppm and pdfimages. Page turns black areas into a bitmap, and Print sends
 * it through a PrintJob and reports whether a file came out. PrintPageView shows a dialog while it
 * works, so a test that presses a button there must set up a timer before the call.
 */
#include "zoom/printing.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iterator>
#include <sstream>

#include <QApplication>
#include <QTimer>

#include "lib/picture/page_view.h"
#include "tests/support/gui_test.h"
#include "tests/support/page_file.h"
#include "tests/support/test_host.h"

namespace vorn::zoom {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Printing : public testing::Test, public test::TestHost {
 protected:
  // The areas are first encoded as a page file and then decoded, so the bitmap comes from the
  // picture library's own reader.
  static PageBitmap Page(Size size, const std::vector<Rect>& blackAreas = {}) {
    const std::string file = test::PageFile(size, blackAreas);
    return *DecodePage(*ReadG4Header(file, PictureKind::G4Own));
  }

  // True when there is a printout.
  bool Print(const PageBitmap& page, const Rect& view, const HostPath& name = "out.pdf") {
    // The answer rests on the file's existence alone. An out.pdf left by an earlier call would
    // count as success, so prints meant to fail come before the one that succeeds.
    PrintJob job(QString::fromStdString(home.Path() / name));
    PrintPageView(nullptr, boxes, job, {page, view, "", QDateTime({1999, 3, 7}, {14, 25})});
    return std::filesystem::exists(home.Path() / name);
  }
};

TEST_F(Printing, EveryThinLineReachesThePaperUnderTheHeader) {
  // With 9001 rows the lines run from y = 0 to y = 9000, 91 in all, and the last lies on the
  // page's bottom row.
  const Size size{6000, 9001};
  std::vector<Rect> lines;
  for (int y = 0; y < size.height; y += 100) lines.push_back({0, y, size.width, y + 1});
  // Columns only on the left half, so that the rows are counted to their right.
  std::vector<Rect> columns;
  for (int x = 0; x < size.width / 2; x += 100) columns.push_back({x, 0, x + 1, size.height});
  std::vector<Rect> both = lines;
  both.insert(both.end(), columns.begin(), columns.end());
  ASSERT_TRUE(Print(Page(size, both), WholePage(size)));
  EXPECT_THAT(home.Run("pdftotext out.pdf -").output,
              HasSubstr("MAGNILENS PRINT (3-7-1999 -- 14:25)\nImage Title: (NONE)"));

  ASSERT_EQ(home.Run("pdftoppm -r 300 -gray -singlefile out.pdf sheet").status, 0);
  const QImage sheet(QString::fromStdString(home.Path() / "sheet.pgm"));
  // A line one pixel thick may come out grey once it is reduced, so anything clearly darker than
  // paper counts.
  const auto isDark = [&](int x, int y) { return qGray(sheet.pixel(x, y)) < 200; };
  std::vector<int> tops;
  for (int y = 1; y < sheet.height(); ++y) {
    // Counts changes from light to dark going down, so a line several dots thick counts once. Two
    // thirds across lies to the right of the columns, which would otherwise make the whole strip
    // dark.
    if (isDark(sheet.width() * 2 / 3, y) && !isDark(sheet.width() * 2 / 3, y - 1)) tops.push_back(y);
  }
  ASSERT_EQ(tops.size(), lines.size());
  // In dots at 300 to the inch, the resolution given to pdftoppm: 120 dots are 0.4 inch. The
  // header takes another 200, so the first line is expected near 320.
  constexpr int kMargin = 120;
  EXPECT_NEAR(tops.front(), kMargin + 200, 3);

  // A row halfway between the first two lines crosses the columns only.
  const int between = (tops[0] + tops[1]) / 2;
  std::vector<int> lefts;
  for (int x = 1; x < sheet.width(); ++x) {
    if (isDark(x, between) && !isDark(x - 1, between)) lefts.push_back(x);
  }
  EXPECT_EQ(lefts.size(), columns.size());
  EXPECT_NEAR(lefts.front(), kMargin, 3);

  // Reduced to the printer's dots before it leaves, so that no printer reduces it again and drops lines.
  std::istringstream images(home.Run("pdfimages -list out.pdf").output);
  // The list opens with two heading lines, so the third line read describes the first image.
  // Counted from 0, its field 12 is the horizontal resolution.
  std::string line;
  for (int header = 0; header < 3; ++header) std::getline(images, line);
  std::istringstream picture(line);
  const std::vector<std::string> fields{std::istream_iterator<std::string>(picture),
                                        std::istream_iterator<std::string>()};
  constexpr size_t kHorizontalDots = 12;
  ASSERT_GT(fields.size(), kHorizontalDots) << line;
  EXPECT_LE(std::stoi(fields[kHorizontalDots]), 300);
}

TEST_F(Printing, ARefusedCancelledOrFailedPrintLeavesNothing) {
  const PageBitmap page = Page({16, 16});
  // 15 by 15 is refused as too small, though the whole page of 16 by 16 is hardly larger and does
  // print below.
  EXPECT_FALSE(Print(page, {0, 0, 15, 15}));
  EXPECT_FALSE(Print(page, WholePage(page.size), "absent/out.pdf"));
  EXPECT_THAT(boxes.Take(), ElementsAre("Zoom area is too small", "Cannot write to printer\n" +
                                                                      (home.Path() / "absent/out.pdf").string() +
                                                                      ": No such file or directory"));

  // Fires once the dialog's event loop runs, and presses Cancel. The print after it must succeed,
  // so nothing of the cancelled one may stand in its way.
  QTimer::singleShot(0, [] { test::Press(*QApplication::activeModalWidget(), 5053); });
  EXPECT_FALSE(Print(page, WholePage(page.size)));
  EXPECT_TRUE(Print(page, WholePage(page.size)));
  EXPECT_THAT(boxes.Take(), ElementsAre());
}

TEST_F(Printing, APrintoutThatCannotBeWrittenIsReportedAndLeavesNothing) {
  const PageBitmap page = Page({1000, 1000}, {{100, 100, 900, 120}});
  // Without room the first byte fails already; with 3000 bytes a part of the printout can be
  // written before the failure.
  for (const size_t room : {0, 3000}) {
    {
      const test::FullDisk full(room);
      EXPECT_FALSE(Print(page, WholePage(page.size))) << room;
    }
    EXPECT_THAT(boxes.Take(), ElementsAre(EndsWith("out.pdf: File too large"))) << room;
  }
  // Files whose names begin with .vorn- would be unfinished output left behind.
  for (const auto& entry : std::filesystem::directory_iterator(home.Path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".vorn-")) << entry.path();
  }
}

TEST_F(Printing, TheDialogAnswersWhileALargePageIsDrawnAndCancelStopsIt) {
  const PageBitmap page = Page({4000, 6000}, {{0, 0, 4000, 6000}});
  PrintJob job(QString::fromStdString(home.Path() / "out.pdf"));
  int answered = 0;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    // The timer fires whenever the event loop is idle, also before drawing begins; those calls are
    // not counted. The third one during drawing presses Cancel, and a fourth would show that
    // drawing went on.
    if (!job.Painter().isActive()) return;
    if (++answered == 3) test::Press(*QApplication::activeModalWidget(), 5053);
  });
  user.start(0);
  PrintPageView(nullptr, boxes, job, {page, WholePage(page.size), ""});
  EXPECT_EQ(answered, 3) << "the dialog answers between bands, and none is drawn after Cancel";
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "out.pdf"));
  EXPECT_THAT(boxes.Take(), ElementsAre());
}

}  // namespace
}  // namespace vorn::zoom
