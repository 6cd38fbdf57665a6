// Packing and unpacking a very large drawing, each as a whole process, against libtiff's tiffcp.
#include <stdexcept>

#include "bench/ratio.h"
#include "lib/format.h"
#include "tests/support/sample_pictures.h"

namespace {

using namespace vorn;
using test::Bilevel;

// Eight rows of the eight reference pages: 13,824 x 19,008 pixels.
Bilevel TiledPages() {
  // Every pixel row of the result is built by laying the same row of the eight pages side by side.
  constexpr int kPages = 8;
  std::vector<Bilevel> pages;
  for (int number = 1; number <= kPages; ++number) pages.push_back(Bilevel::ReferencePage(number));
  const Size size = pages[0].size;
  Bilevel tiled{{size.width * kPages, size.height * kPages}};
  for (int y = 0; y < tiled.size.height; ++y) {
    // The modulo starts the pages again after each page height: with pages of 2,376 rows, row
    // 2,376 of the result is row 0 of the pages. Rows are joined as whole bytes, which fits a
    // width of 1,728 pixels, or 216 bytes.
    for (const Bilevel& page : pages) tiled.rows.append(page.rows, y % size.height * page.RowBytes(), page.RowBytes());
  }
  return tiled;
}

}  // namespace

int main() {
  const test::Scratch folder;
  const auto run = [&](const std::string& command) {
    // A command that stops early would otherwise count as a fast one.
    if (folder.Run(command).status != 0) throw std::runtime_error(command + " failed");
  };
  const Bilevel drawing = TiledPages();
  folder.Write("drawing.bit", drawing.RasterFile());
  folder.Write("drawing.pbm", drawing.Pbm());
  // One strip holds the whole picture, because rowsperstrip equals its height.
  run(Format("pnmtotiff -none -miniswhite -rowsperstrip %d drawing.pbm > plain.tif", drawing.size.height));

  const auto compare = [&](const std::string& name, const std::string& files, const std::string& tiffcp) {
    const std::string ours = name + " " + files + " > /dev/null";
    bench::ReportRatio(
        name + " / " + tiffcp, [&] { run(ours); }, [&] { run(tiffcp); }, 0.5);
    // A run apart from the timed ones; %M is the peak resident size in kilobytes.
    run("env time -f %M -o kilobytes " + ours);
    bench::ReportFigure(name + ", peak memory", std::stod(folder.Read("kilobytes")) / 1024, 16, "MB");
  };
  compare("calspack", "drawing.bit drawing.g4", "tiffcp -c g4 plain.tif g4.tif");
  // Reads drawing.g4 and g4.tif, which the comparison before it left in the folder.
  compare("faxunpack", "drawing.g4 back.bit", "tiffcp -c none g4.tif back.tif");
  // Compares what follows the first 96 bytes of both files, and a difference ends the benchmark
  // with an exception.
  run("cmp -i 96 drawing.bit back.bit");
}
