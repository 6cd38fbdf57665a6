// pntgimport.
#include "convert/converters.h"
#include "convert/raster_image_file.h"
#include "platform/dos/bytes.h"

namespace vorn::convert {
namespace {

constexpr ConverterTexts kTexts{.usage = {"Usage: pntgimport infile outfile\n"
                                          " where infile is a MacPaint image file\n"
                                          " and outfile is an VORN bitmap file\n",
                                          1},
                                .sameFile = {"Input and output file names must be different.\n", 2},
                                .noInput = {"Couldn't open input file\n", 3},
                                .noOutput = {"Couldn't open output file\n", 4}};

constexpr Size kPage{576, 720};
// 576 pixels make 72 bytes.
constexpr size_t kRowBytes = kPage.width / 8;
constexpr size_t kMacPaintHeaderSize = 512;
constexpr size_t kMacBinarySize = 128;
constexpr size_t kFileTypeOffset = 65;

// The picture data starts at 512, or at 640 when the type PNTG at offset 65 shows a MacBinary
// header in front. The caller tests Ok afterwards.
void SkipHeaders(ByteReader& in) {
  in.Seek(kFileTypeOffset);
  const bool macBinary = in.Rest().starts_with("PNTG");
  in.Seek(kMacPaintHeaderSize + (macBinary ? kMacBinarySize : 0));
}

// PackBits. What a run or a literal has beyond the row's end is dropped.
std::string UnpackBitsRow(ByteReader& in) {
  std::string row;
  while (row.size() < kRowBytes && in.Ok()) {
    // The sign chooses the case: 2 is followed by 3 literal bytes, while 0xFE is -2 and repeats
    // the next byte 1 + 2 = 3 times.
    const auto count = static_cast<int8_t>(in.U8());
    if (count >= 0) {
      row += in.Bytes(count + 1);
    } else {
      row.append(1 - count, static_cast<char>(in.U8()));
    }
  }
  // This cuts what went beyond the row, and fills up a row that the end of the file left short.
  row.resize(kRowBytes);
  return row;
}

void ConvertMacPaint(Conversion& run) {
  run.OpenOutput();
  const std::string file = run.ReadAll();
  ByteReader in(file);
  SkipHeaders(in);
  // The test comes before the writer is made, so a foreign file is refused before a header is
  // written.
  if (!in.Ok()) run.Fail("not a MacPaint file");

  RasterWriter raster(run, kPage);
  run.PrintBanner("MacPaint to VORN Bitmap");
  run.PrintFiles(kPage.height);
  for (int line = 0; line < kPage.height; ++line) {
    run.ShowProgress(line);
    const std::string row = UnpackBitsRow(in);
    // A row cut by the file's end is not written. Finish then finds fewer rows than the page has
    // and fails the run.
    if (!in.Ok()) break;
    raster.WriteRow(AsBytes(row));
  }
  raster.Finish();
}

}  // namespace

int PntgImportMain(CommandLine commandLine) { return Conversion::Run(kTexts, ConvertMacPaint, commandLine); }

}  // namespace vorn::convert
