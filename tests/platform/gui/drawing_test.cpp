/*
 * Checks what is drawn by comparing pixels, and what is printed by reading back the PDF. The
 * canvas and first-paint tests count callbacks while they alternate direct repaints with
 * test::Settle, because requested work is done later by the event loop. The print tests look at
 * the folder after each job, since a job that does not finish must leave the earlier state behind.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QPainter>

#include "platform/gui/bitmap_drawing.h"
#include "platform/gui/canvas.h"
#include "platform/gui/font.h"
#include "platform/gui/print_job.h"
#include "platform/gui/program_window.h"
#include "tests/support/gui_test.h"
#include "tests/support/scratch.h"

namespace vorn {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

TEST(BitmapDrawing, ASingleBlackPixelSurvivesAnyReductionInItsPlace) {
  const QRect source(3, 2, 197, 61);
  for (const int black : {0, 1}) {
    for (const QSize size : {QSize(196, 60), QSize(33, 7), QSize(1, 1)}) {
      for (int x = 0; x < source.width(); ++x) {
        QImage page(203, 70, QImage::Format_Mono);
        // Black is tried as index 0 and as index 1, so the reduction must go by the color table
        // and not by the bit.
        page.setColorTable(black == 0 ? QList<QRgb>{kBlack, kWhite} : QList<QRgb>{kWhite, kBlack});
        page.fill(1 - black);
        const int y = x % source.height();
        page.setPixel(source.x() + x, source.y() + y, black);
        // These two black pixels lie just outside the source, at its left and right edge; if the
        // scaling read beyond the source, they would darken the drawn edge.
        page.setPixel(source.x() - 1, source.y(), black);
        page.setPixel(source.right() + 1, source.y(), black);

        QImage expected(size, QImage::Format_RGB32);
        expected.fill(kWhite);
        QImage drawn = expected;
        // The place is scaled with rounding down: for x 196 and size 33 by 7, y is 196 % 61 = 13,
        // and the black pixel lands at 196 * 33 / 197 = 32 and 13 * 7 / 61 = 1.
        expected.setPixel(x * size.width() / source.width(), y * size.height() / source.height(), kBlack);
        QPainter painter(&drawn);
        DrawBitmap(painter, drawn.rect(), page, source);
        ASSERT_TRUE(drawn == expected) << "x " << x << ", width " << size.width();
      }
    }
  }
}

TEST(Font, EveryFaceIsInstalledAndItsCellIsAboutAsHighAsAsked) {
  for (const Face face : {Face::TmsRmn, Face::Helv, Face::Courier, Face::Symbol, Face::Script}) {
    const Font font({.face = face, .height = 40});
    // QRawFont gives the font that Qt really found, so a silent substitute for a missing family
    // shows here.
    EXPECT_TRUE(QRawFont::fromFont(font.Qt()).familyName().startsWith(font.Qt().family()));
    EXPECT_NEAR(font.Height(), 40, 2) << static_cast<int>(face);
    EXPECT_EQ(font.CountFitting("abcdef", font.Width("abc")), 3U);
  }
}

// The two requests and the first showing merge into one rendering; the later repaint() has to make
// do with the image that is already there.
TEST(Canvas, RendersOnceForManyRequestsAndNotWhenUncovered) {
  struct Counting : Canvas {
    void Render(QPainter& /*painter*/) override { ++renderings; }
    int renderings = 0;
  } canvas;
  canvas.show();
  canvas.RequestRepaint();
  canvas.RequestRepaint();
  test::Settle();
  canvas.repaint();
  test::Settle();
  EXPECT_EQ(canvas.renderings, 1);
}

// The first image lies in memory made for the whole screen, with rows of its own width; each one shows only its own
// rendering, whatever lay in its memory before.
TEST(Canvas, EachImageShowsItsOwnRenderingAlsoInPreparedMemory) {
  struct Marking : Canvas {
    Marking() { PrepareFirstImage(); }
    void Render(QPainter& painter) override { painter.fillRect(Mark(), Qt::black); }
    // The mark moves 10 pixels to the right with each rendering, from 0 to 40, so a remnant of an
    // earlier image shows up as a second mark.
    QRect Mark() const { return {10 * renderings, 3, 5, 4}; }
    void Rendered() override { ++renderings; }
    int renderings = 0;
  } canvas;
  for (const QSize size : {QSize(301, 97), QSize(301, 97), QSize(301, 97), QSize(4000, 20), QSize(57, 40)}) {
    canvas.resize(size);
    // Read before RepaintNow, because Rendered() moves the mark on for the next image.
    const QRect mark = canvas.Mark();
    canvas.RepaintNow();
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(kWhite);
    QPainter(&expected).fillRect(mark, Qt::black);
    ASSERT_TRUE(canvas.Image() == expected) << "rendering " << canvas.renderings;
  }
}

// The callback does not run within the paint itself: after repaint() the count is still 0, and it
// takes a turn of the event loop to make it 1. Without a window, Settle alone sets nothing off.
TEST(AfterFirstPaint, RunsOnceWhenTheFirstWindowHasBeenPainted) {
  int runs = 0;
  const AfterFirstPaint after([&] { ++runs; });
  test::Settle();
  EXPECT_EQ(runs, 0);
  QWidget window;
  window.resize(50, 50);
  window.show();
  window.repaint();
  EXPECT_EQ(runs, 0);
  test::Settle();
  EXPECT_EQ(runs, 1);
  window.repaint();
  test::Settle();
  EXPECT_EQ(runs, 1);
}

TEST(PrintJob, PrintsPagesAndLeavesNothingOfAnAbandonedJob) {
  const test::Scratch folder;
  const QString file = QString::fromStdString(folder.Path() / "out.pdf");
  // The temporary job is destroyed at the end of this statement without Finish, which abandons it.
  ASSERT_TRUE(PrintJob(file).Begin());
  EXPECT_FALSE(HostFileInfo(folder.Path() / "out.pdf"));

  PrintJob job(file);
  ASSERT_TRUE(job.Begin());
  EXPECT_NEAR(job.PageSize().width(), 2280, 60);
  job.DrawText(0, 0, "caf\xE9");
  ASSERT_TRUE(job.NextPage());
  Font({.height = 50}).Draw(job.Painter(), 0, 100, "second");
  ASSERT_TRUE(job.Finish());
  // The byte E9 must arrive as é, and the form feed is what pdftotext puts between two pages.
  EXPECT_THAT(folder.Run("pdftotext out.pdf -").output, testing::ContainsRegex("café\n+\fsecond"));
}

// The names in a folder, so that a file left behind shows.
std::vector<std::string> NamesIn(const HostPath& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(PrintJob, APrintoutThatCannotBeWrittenIsReportedAndLeavesTheFileAsItWas) {
  const test::Scratch folder;
  const QString file = QString::fromStdString(folder.Path() / "out.pdf");
  folder.Write("out.pdf", "the old printout");
  {
    PrintJob job(file);
    ASSERT_TRUE(job.Begin());
    job.DrawText(0, 0, "abandoned");
  }
  EXPECT_EQ(folder.Read("out.pdf"), "the old printout");

  // Room for nothing, for the header alone, or for all but the end.
  for (const size_t room : {0, 100, 4000}) {
    Status finished;
    {
      const test::FullDisk full(room);
      PrintJob job(file);
      ASSERT_TRUE(job.Begin());
      for (int line = 0; line < 40; ++line) job.DrawText(0, 50 * line, "line " + std::to_string(line));
      // Even with no room at all, Begin and NextPage succeed; the failure is reported by Finish,
      // so a caller must look at its result.
      ASSERT_TRUE(job.NextPage()) << room;
      job.DrawText(0, 0, "second");
      finished = job.Finish();
    }
    // Checked after the block, when the job and the limit on the disk are both gone, so the folder
    // is seen in its final state.
    ASSERT_FALSE(finished) << room;
    EXPECT_EQ(finished.Failure().message, "Cannot write to printer\n" + file.toStdString() + ": File too large");
    EXPECT_EQ(folder.Read("out.pdf"), "the old printout") << room;
    // A partly written file under another name would show here as a second entry.
    EXPECT_THAT(NamesIn(folder.Path()), testing::ElementsAre("out.pdf")) << room;
  }

  // A missing folder, unlike a full disk, is already reported by Begin.
  const Status lost = PrintJob(QString::fromStdString(folder.Path() / "gone/out.pdf")).Begin();
  ASSERT_FALSE(lost);
  EXPECT_THAT(lost.Failure().message, testing::EndsWith("gone/out.pdf: No such file or directory"));
}

}  // namespace
}  // namespace vorn
