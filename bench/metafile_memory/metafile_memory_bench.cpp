// Showing metafiles of 100 MB and 400 MB, each one polyline in partitions: what plateshow holds for them.
#include <filesystem>
#include <fstream>

#include <QApplication>

#include "bench/program_memory.h"
#include "bench/ratio.h"
#include "lib/format.h"
#include "tests/support/metafile_elements.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

constexpr uint64_t kMegabyte = 1 << 20;
constexpr size_t kPartition = 32766;

// A zigzag of short lines over the middle of the picture, written a partition at a time.
void WriteLongPolyline(const HostPath& path, uint64_t bytes) {
  std::ofstream out(path, std::ios::binary);
  out << cgm::BeginMetafile() << cgm::Element(2, 6, {0, 0, 1000, 1000}) << cgm::Element(0, 4);
  std::string partition;
  // The points run through x from 200 to 799 and y from 400 to 580, inside the extent of 0 to 1000
  // set above.
  for (int x = 0; partition.size() < kPartition; ++x) partition += cgm::Words({200 + x % 600, 400 + x % 7 * 30});
  // The length must equal the count that precedes each partition.
  partition.resize(kPartition);
  // A CGM command header: class 4, element 1, and the length 31, which says that partitions with
  // their own lengths follow.
  out << cgm::Words({4 << 12 | 1 << 5 | 31});
  // Each partition takes 32,768 bytes with its length word, so 100 MB gives 3,200 of them.
  const uint64_t partitions = bytes / (kPartition + 2);
  for (uint64_t i = 0; i < partitions; ++i) {
    // The high bit says that another partition follows, and only the last one leaves it clear.
    out << cgm::Words({(i + 1 < partitions ? 0x8000 : 0) | static_cast<int64_t>(kPartition)}) << partition;
  }
  out << cgm::Element(0, 5) << cgm::Element(0, 2);
}

void Run() {
  test::TestHost test;
  const double empty = bench::PeakMegabytes(test, "plateshow", {});
  for (const uint64_t size : {100 * kMegabyte, 400 * kMegabyte}) {
    const HostPath path = test.home.Path() / "drive_c/long.cgm";
    WriteLongPolyline(path, size);
    const double shown = bench::PeakMegabytes(test, "plateshow", {"C:/long.cgm"});
    std::filesystem::remove(path);
    // Both sizes have the same limit of 64 MB, so memory that grew with the file would show at 400
    // MB.
    bench::ReportFigure(Format("MB that plateshow holds beyond an empty window for a %d MB metafile of one partitioned "
                               "polyline",
                               static_cast<int>(size / kMegabyte)),
                        shown - empty, 64,
                        Format("%d MB against %d MB", static_cast<int>(shown), static_cast<int>(empty)));
  }
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
  // Qt picks its platform when the application is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  vorn::Run();
}
