// Opening a large document, and finding its frames.
#include "bench/ratio.h"
#include "lib/markup/frame_index.h"
#include "tests/support/test_host.h"

int main() {
  using namespace vorn;
  test::TestHost test;
  test.Write("large.kdx", bench::LargeDocument(kMostFrames));
  test.Write("small.kdx", bench::LargeDocument(100));
  // Reads the file anew on each call, so the timed work holds both the reading and the indexing.
  const auto open = [&](std::string_view path) {
    return *BuildFrameIndex(test.host, *test.files.Read(path), path, {});
  };

  bench::ReportRatio(
      "Read and index 32,000 frames / xmllint --stream", [&] { open("large.kdx"); },
      [&] { test.home.Run("xmllint --stream --noout drive_c/large.kdx"); }, 1);

  // Looks up the last 100 numbers, from Count() - 1 down. In the small document these are all its
  // frames, 99 to 0, while in the large one a search that walked from the front would pass almost
  // 32,000 frames each time.
  const auto findLastFrames = [](const FramesArray& frames) {
    for (int back = 1; back <= 100; ++back) benchmark::DoNotOptimize(frames.FindFrameByNumber(frames.Count() - back));
  };
  const FramesArray large = open("large.kdx");
  const FramesArray small = open("small.kdx");
  bench::ReportRatio(
      "Find a frame by number among 32,000 / among 100", [&] { findLastFrames(large); }, [&] { findLastFrames(small); },
      1.2);
}
