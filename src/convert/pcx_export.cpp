// pcxexport.
#include <cstdlib>
#include <functional>

#include "convert/converters.h"
#include "convert/raster_image_file.h"
#include "convert/row_reducer.h"
#include "lib/picture/pcx_format.h"

namespace vorn::convert {
namespace {

constexpr ConverterTexts kTexts{
    .usage = {"Usage: pcxexport infile outfile [-r #]\n"
              " where infile is an VORN bitmap file,\n"
              " outfile is a PC Paintbrush file, and\n"
              " an optional reduction percentage may be specified.\n",
              1, Stream::Output},
    .sameFile = {"pcxexport: input and output file names must be different\n", 2, Stream::Output},
    .noInput = {"Cannot open %s for input.\n", 3, Stream::Output},
    .noOutput = {"Cannot open %s for output.\n", 4, Stream::Output},
    .optionArguments = 2};
constexpr Refusal kUnknownOption{"Unrecognized option: '%s'\n", 4, Stream::Output};
constexpr Refusal kBadFactor{"Uncool percentage, range is 0.001 < R < 1.0\n", 5, Stream::Output};
constexpr Refusal kCutRow{"Error reading bitmap file (%d)\n", kFailureStatus};

constexpr double kLeastFactor = 0.001;
constexpr int kProgressRow = 12;
constexpr std::array<DibColor, 16> kPalette = {{
    {0, 0, 0},
    {255, 255, 255},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 170, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

struct OutputGeometry {
  Size size;
  int rowBytes;

  // The width that the PCX header states, which takes in the padding bits; ShowSizes gets the size
  // without them.
  Size Padded() const { return {rowBytes * 8, size.height}; }
};

std::optional<double> ReductionFactor(const Conversion& run) {
  if (run.Options().empty()) return std::nullopt;
  // The second option is read without a test of the count, which rests on optionArguments being 2.
  if (run.Options()[0] != "-r") run.Refuse(kUnknownOption, run.Options()[0]);
  const double factor = std::strtod(run.Options()[1].c_str(), nullptr);
  // The condition is written as a negation so that NaN, for which both comparisons are false, is
  // refused as well. A text without a number gives 0 and is refused too.
  if (!(factor >= kLeastFactor && factor <= 1)) run.Refuse(kBadFactor);
  return factor;
}

OutputGeometry GeometryFor(Size input, std::optional<double> factor) {
  // The division is exact, since RasterReader has refused widths that are not divisible by 8.
  if (!factor) return {input, input.width / 8};
  // Both sides are cut to whole numbers: 1728 by 2201 at 0.5 becomes 864 by 1100.
  const Size reduced{static_cast<int>(input.width * *factor), static_cast<int>(input.height * *factor)};
  return {reduced, WordRowBytes(reduced.width)};
}

void ShowSizes(const Conversion& run, Size input, Size output) {
  constexpr std::string_view kFile = "%s File: %s\n    Lines . . . . .: %d\n    Pixels Per Line: %d\n";
  run.Screen().ClearScreen();
  run.Screen().PlaceCursor(1, 1);
  run.PrintBanner("VORN Bitmap to PC Paintbrush\n");
  run.Print(kFile, "Input", run.InputName(), input.height, input.width);
  run.Print("\n");
  run.Print(kFile, "Output", run.OutputName(), output.height, output.width);
}

void ShowLineNumbers(const Conversion& run, int inputLine, int outputLine) {
  run.Screen().PlaceCursor(kProgressRow, 1);
  run.Print("Input line number: %d\nOutput . . . . . : %d", inputLine, outputLine);
  run.Screen().Flush();
}

std::string HeaderBytes(const OutputGeometry& geometry) {
  const Size size = geometry.Padded();
  // The maxima are the last coordinates inside the picture, so each is one less than the size.
  PcxHeader header{.version = PcxHeader::kVersionWithoutPalette,
                   .max = {size.width - 1, size.height - 1},
                   .resolution = size,
                   .palette = kPalette,
                   .bytesPerLine = geometry.rowBytes};
  // Our files have always had a screen width of 720 at byte 70, and a 2 at byte 107.
  header.filler = {0xD0, 0x02};
  // The filler starts at byte 70, so index 37 is byte 107. The 720 above is stored low byte first.
  header.filler[37] = 2;
  ByteWriter out;
  header.Write(out);
  return out.Take();
}

// In a PCX file 1 is white.
std::string CodedLine(std::span<const uint8_t> row) {
  std::vector<uint8_t> line(row.size());
  // The inverted row goes into a buffer of its own, because the input is a read-only view of the
  // reader's or the reducer's memory. Padding bits that are 0 become 1 and so stay white.
  std::ranges::transform(row, line.begin(), std::bit_not<uint8_t>());
  ByteWriter out;
  WritePcxLine(out, line);
  return out.Take();
}

void WritePcxImage(Conversion& run, RasterReader& raster, const OutputGeometry& geometry,
                   std::optional<double> factor) {
  run.Write(HeaderBytes(geometry));
  std::optional<RowReducer> reducer;
  // The reducer carries a partly filled row and a running sum from call to call, so one object
  // must take the rows of the picture in order from the top.
  if (factor) reducer.emplace(raster.Extent().width, *factor, geometry.rowBytes);

  int written = 0;
  for (int y = 0; y < raster.Extent().height; ++y) {
    ShowLineNumbers(run, y + 1, written + 1);
    std::span<const uint8_t> row = raster.Row(y);
    // The length is tested before the reduction, since a reduced row has a size of its own and
    // would hide a cut input.
    if (row.size() < raster.RowBytes()) {
      // The progress text ends without a line break, so this keeps the error off that line.
      run.Print("\n");
      run.Refuse(kCutRow, row.size());
    }
    if (reducer) row = reducer->ReduceRow(row);
    // The reducer returns nothing until enough input has gone into a row. At 0.5 the sum is 0.5
    // after the first row, which gives nothing, and 1.0 after the second, which completes one.
    if (row.empty()) continue;
    run.Write(CodedLine(row));
    ++written;
  }
}

void PcxExport(Conversion& run) {
  run.OpenOutput();
  // The options are checked before the input's header, so a bad option is reported first.
  const std::optional<double> factor = ReductionFactor(run);
  RasterReader raster(run, ExportRefusals(Stream::Output));
  const OutputGeometry geometry = GeometryFor(raster.Extent(), factor);
  // A small factor can cut a side to nothing: 800 * 0.001 is 0.8 and becomes 0. The test stands
  // before the screen is cleared and before the PCX header is written.
  if (!IsPictureSize(geometry.Padded())) {
    run.Fail(
        Format("the output would have %d pixels per line and %d lines", geometry.Padded().width, geometry.size.height));
  }
  ShowSizes(run, raster.Extent(), geometry.size);
  WritePcxImage(run, raster, geometry, factor);
  run.CloseOutput();
  run.Print("\nDone\n");
}

}  // namespace

int PcxExportMain(CommandLine commandLine) { return Conversion::Run(kTexts, PcxExport, commandLine); }

}  // namespace vorn::convert
