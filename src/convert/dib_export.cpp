// dibexport.
#include "convert/converters.h"
#include "convert/raster_image_file.h"
#include "lib/picture/bitmap_file.h"

namespace vorn::convert {
namespace {

// Statuses 1 to 4 tell these refusals apart; the failure text is not set, so bad input and failed
// reads or writes keep the shared status 8.
constexpr ConverterTexts kTexts{.usage = {"Usage: dibexport infile outfile\n"
                                          " where infile is an VORN bitmap file\n"
                                          " and outfile is a Windows DIB file\n",
                                          1},
                                .sameFile = {"dibexport: input and output file names must be different\n", 2},
                                .noInput = {"Cannot open %s for input.\n", 3},
                                .noOutput = {"Cannot open %s for output.\n", 4}};

void DibExport(Conversion& run) {
  run.OpenOutput();
  RasterReader raster(run, ExportRefusals(Stream::Error));
  const Size size = raster.Extent();
  // Colour 0 is white and colour 1 black, so the raster's bits are copied without inverting them.
  const PackedDib dib{.header = {.width = size.width, .height = size.height, .bitsPerPixel = 1},
                      .colors = {kDibWhite, kDibBlack}};
  run.Write(BitmapFileStart(dib));

  run.PrintBanner("VORN Bitmap to Windows_3.0 Device Independent Bitmap");
  run.PrintFiles(size.height);
  // DIB rows fill whole groups of four bytes: a raster row of 13 bytes gets 3 bytes of padding to
  // make 16.
  const std::string padding(dib.header.RowBytes() - raster.RowBytes(), '\0');
  for (int line = 1; line <= size.height; ++line) {
    run.ShowProgress(line);
    const std::span<const uint8_t> row = raster.RowFromEnd(line);
    if (row.size() < raster.RowBytes()) run.FailEarlyEnd(line - 1, size.height);
    run.Write(AsText(row));
    run.Write(padding);
  }
  // Closed here so that "Done" appears only after the commit has succeeded.
  run.CloseOutput();
  run.Print("\nDone\n");
}

}  // namespace

int DibExportMain(CommandLine commandLine) { return Conversion::Run(kTexts, DibExport, commandLine); }

}  // namespace vorn::convert
