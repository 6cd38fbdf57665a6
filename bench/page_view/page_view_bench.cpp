// Repainting a very large scanned page, and the memory that magnilens needs for it.
#include <QApplication>

#include "bench/program_memory.h"
#include "bench/ratio.h"
#include "lib/ui/dib_image.h"
#include "lib/ui/page_canvas.h"
#include "lib/ui/qt_geometry.h"
#include "tests/support/page_file.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

constexpr int kEnlargement = 8;  // One bit of the reference page becomes one byte.
constexpr double kMegabyte = 1 << 20;

std::string LargePageFile() {
  constexpr int kDenseText = 4;
  const test::Bilevel page = test::Bilevel::ReferencePage(kDenseText);
  // The reference page of 1,728 x 2,376 pixels becomes 13,824 x 19,008.
  const Size size{page.size.width * kEnlargement, page.size.height * kEnlargement};
  return test::PageFileOfRows(size, [&](int y, std::span<uint8_t> row) {
    // The row is packed at one bit a pixel, so byte x stands for eight equal pixels. Dividing y by
    // 8 repeats each source row eight times: rows 8 to 15 all come from row 1.
    for (int x = 0; x < page.size.width; ++x) row[x] = page.IsBlack({x, y / kEnlargement}) ? 0xFF : 0;
  });
}

void Run() {
  test::TestHost test;
  test.Write("large.g4", LargePageFile());
  QWidget window;
  PageCanvas canvas(&window, Qt::red, PageCanvas::MarginPress::Ignored);
  canvas.resize(1600, 1000);
  canvas.OpenPage(test.files, "large.g4");
  // The decoding has to be over before the bitmap is taken below, and it stays out of the timed
  // repaints.
  canvas.FinishDecoding();

  const QImage page = ViewOfPage(canvas.Page().Bitmap());
  // The yardstick scales the page to the size at which the canvas shows it, so both sides produce
  // the same number of pixels.
  const QSize shown = ToQt(canvas.Shown().target).size();
  bench::ReportRatio(
      "Repaint 13,824 x 19,008 at 1,000 rows / QImage::scaled, smooth", [&] { canvas.RepaintNow(); },
      [&] { benchmark::DoNotOptimize(page.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)); }, 0.01);

  const double empty = bench::PeakMegabytes(test, "magnilens", {});
  const double loaded = bench::PeakMegabytes(test, "magnilens", {"C:/large.g4"});
  // At one bit a pixel this is 1,728 x 19,008 bytes, about 31 MB, which the figure below leaves
  // out along with the empty window.
  const double bitmap = static_cast<double>(page.sizeInBytes()) / kMegabyte;
  bench::ReportFigure("MB that magnilens holds beyond an empty window and the 1-bit page", loaded - empty - bitmap, 32,
                      Format("%d MB against %d MB", static_cast<int>(loaded), static_cast<int>(empty)));
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
  // Has to be set before the application is constructed, which is when Qt reads it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  vorn::Run();
}
