// Showing a bitmap of 1.2 GB: what plateshow holds for it, and how much of it the first paint reads.
#include <QApplication>

#include "bench/program_memory.h"
#include "bench/ratio.h"
#include "lib/format.h"
#include "lib/picture/kind_detection.h"
#include "picview/viewer_window.h"
#include "tests/support/bytes_read.h"
#include "tests/support/large_bitmap.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

constexpr double kMegabyte = 1 << 20;
constexpr int kSide = 20000;

void Settle() {
  for (int round = 0; round < 40; ++round) QApplication::processEvents();
}

void Run() {
  test::TestHost test;
  // Sparse, so that it costs no disk; a few rows hold a pattern.
  const test::LargeBitmap bitmap{{kSide, kSide}, 24};
  bitmap.Write(test.home.Path() / "drive_c/huge.bmp", {0, 1, kSide / 2, kSide - 1}, [](int y, std::span<uint8_t> row) {
    for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(i * 7 + y);
  });

  const double empty = bench::PeakMegabytes(test, "plateshow", {});
  const double loaded = bench::PeakMegabytes(test, "plateshow", {"C:/huge.bmp"});
  const double header = static_cast<double>(bitmap.PixelOffset()) / kMegabyte;
  bench::ReportFigure("MB that plateshow holds beyond an empty window and a 1.2 GB bitmap's header",
                      loaded - empty - header, 64,
                      Format("%d MB against %d MB", static_cast<int>(loaded), static_cast<int>(empty)));

  // What starting a window reads, once its fonts and styles have been read by a first one. The event loop reads a few
  // bytes as it wakes, and the most of three empty starts stands for that.
  const auto bytesToStart = [&](std::string_view commandLine) {
    picview::ViewerWindow window(test.host, {}, [](int) {});
    const uint64_t before = test::BytesRead();
    window.Start(commandLine);
    Settle();
    return std::pair(test::BytesRead() - before, window.GetCanvas().size());
  };
  bytesToStart("");
  uint64_t toStart = 0;
  for (int round = 0; round < 3; ++round) toStart = std::max(toStart, bytesToStart("").first);
  const auto [read, client] = bytesToStart("C:/huge.bmp");
  // In whole rows of the window, which leaves out the few bytes by which the event loop's reads differ.
  const uint64_t shown = uint64_t{3} * client.width() * client.height();
  const uint64_t ofPixels = read - toStart - kPictureHeadBytes;
  const uint64_t rows = ofPixels / (uint64_t{3} * client.width());
  bench::ReportFigure("Rows of a 1.2 GB bitmap that its first paint reads / rows shown",
                      static_cast<double>(rows) / client.height(), 1,
                      Format("%ld bytes against %ld bytes in %d x %d", static_cast<long>(ofPixels),
                             static_cast<long>(shown), client.width(), client.height()));
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  vorn::Run();
}
