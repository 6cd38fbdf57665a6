// pcximport.
#include <functional>

#include "convert/converters.h"
#include "convert/raster_image_file.h"
#include "lib/picture/pcx_format.h"

namespace vorn::convert {
namespace {

constexpr Refusal Waiting(std::string_view text, int status) { return {text, status, Stream::Error, true}; }

constexpr ConverterTexts kTexts{.usage = Waiting("Usage: pcximport PCXfile BITfile\n", 1),
                                .sameFile = Waiting(kSameFile.text, kSameFile.status),
                                .noInput = Waiting("Couldn't open input file\n", 3),
                                .noOutput = Waiting("Couldn't open output file\n", 4),
                                .failure = Waiting(kFailureText, kFailureStatus)};
constexpr uint8_t kPadByte = 0xFF;

PcxHeader ReadPcxHeader(const Conversion& run, ByteReader& in) {
  const PcxHeader pcx = PcxHeader::Read(in);
  // Ok is tested first, because the fields of a cut header mean nothing. At least one byte per
  // line is required, so each line read takes up some data.
  if (!in.Ok() || !pcx.IsPcx() || pcx.bytesPerLine < 1) run.Fail("not a PC Paintbrush file");
  if (pcx.bitsPerPixel != 1 || pcx.planes != 1) run.Fail("not a picture of two colors (1 bit in 1 plane)");
  run.RequirePictureSize(pcx.Extent());
  return pcx;
}

// In a PCX file 1 is white.
void DecodePcxRows(const Conversion& run, const PcxHeader& pcx, std::string_view data, int rowBytes,
                   RasterWriter& raster) {
  PcxRunDecoder runs(data);
  std::vector<uint8_t> row(rowBytes, kPadByte);
  // The row must be at least bytesPerLine long, or first would be undefined; the caller sees to
  // that with its maximum. The bytes after this part keep kPadByte in each row.
  const std::span<uint8_t> line = std::span(row).first(pcx.bytesPerLine);
  // The row count is tested first, so no line is decoded beyond the picture's height. When the
  // data ends early the loop just stops, and Finish reports the missing rows.
  while (raster.RowsWritten() < pcx.Extent().height && runs.ReadLine(line)) {
    // Inverting in place is possible because the next ReadLine fills the same bytes anew.
    std::ranges::transform(line, line.begin(), std::bit_not<uint8_t>());
    raster.WriteRow(row);
    run.ShowProgress(raster.RowsWritten());
  }
}

void PcxImport(Conversion& run) {
  run.OpenOutput();
  const std::string file = run.ReadAll();
  ByteReader in(file);
  const PcxHeader pcx = ReadPcxHeader(run, in);
  const Size size = pcx.Extent();
  // A PCX line may be longer than its pixels need. With 100 pixels and 20 bytes per line, the row
  // takes 20 bytes and the bitmap becomes 160 pixels wide.
  const int rowBytes = std::max(WordRowBytes(size.width), pcx.bytesPerLine);
  RasterWriter raster(run, {rowBytes * 8, size.height});

  run.PrintBanner("PC Paintbrush to VORN Bitmap");
  run.PrintFiles(size.height, Format("  PPL: %d", size.width));
  DecodePcxRows(run, pcx, in.Rest(), rowBytes, raster);
  raster.Finish();
  run.Print("\n");
}

}  // namespace

int PcxImportMain(CommandLine commandLine) { return Conversion::Run(kTexts, PcxImport, commandLine); }

}  // namespace vorn::convert
