// resimport. It does not parse Interpress, but walks the one sequence of tokens that the scanning systems write.
#include "convert/converters.h"
#include "convert/raster_image_file.h"
#include "platform/dos/bytes.h"

namespace vorn::convert {
namespace {

constexpr ConverterTexts kTexts{.usage = {"Usage: resimport infile outfile\n"
                                          "   infile is a Xerox RES Interpress bitmap file\n"
                                          "   outfile is an VORN format bitmap file\n",
                                          1},
                                .sameFile = {"resimport: input and output file names must be different\n", 2},
                                .noInput = {"Unable to open input file \"%s\"\n", 1},
                                .noOutput = {"Unable to open output file \"%s\"\n", 1}};

constexpr size_t kLongestHeaderText = 255;
constexpr size_t kNumberSize = 2;
constexpr int kNumberBias = 4000;
constexpr int kOpCodeMask = 0x1FFF;
constexpr int kEndOp = 103;
constexpr int kKnownOps[] = {102, 162, 163, 164, 165, 170, 181, 188, 283, 600};
constexpr int kSequenceTypeMask = 0x1F;
constexpr int kKnownSequenceTypes[] = {1, 2, 4, 5, 6, 8, 9};
constexpr uint32_t kLongLengthMask = 0xFFFFFF;
constexpr int kPixelSequencePrefix = 4;

// The methods share one reader and each moves it on, so the order of the calls in ToRows is the
// file's layout. Leaving one out would make the following ones read the wrong bytes.
class InterpressWalk {
 public:
  InterpressWalk(const Conversion& run, ByteReader& in) : run_(run), in_(in) {}

  // Returns the picture's size and leaves the reader at its first row.
  Size ToRows() {
    ReadHeaderText();
    ReadLongOp();
    ReadSequence();
    ReadLongOp();
    SkipNumbers(1);
    ReadLongOp();
    SkipNumbers(1);
    // Numbers are stored with 4000 added, so 6200 stands for 2200 lines. The cast keeps the result
    // from being negative: a stored 3999 becomes 65535.
    const int lines = static_cast<uint16_t>(in_.BigU16() - kNumberBias);
    SkipNumbers(7);
    ReadLongOp();
    SkipNumbers(2);
    ReadLongOp();
    ReadLongOp();
    // The length is in the low 24 bits of the word.
    const int length = static_cast<int>(in_.BigU32() & kLongLengthMask);
    in_.Skip(kPixelSequencePrefix);
    RequireMore();
    // The length includes the 4 bytes of the prefix. For 475204 bytes and 2200 lines, 475200 /
    // 2200 is 216 bytes a row, or 1728 pixels. No lines give a width of 0 instead of a division by
    // zero.
    return {lines == 0 ? 0 : (length - kPixelSequencePrefix) / lines * 8, lines};
  }

 private:
  void ReadHeaderText() {
    // The text is taken up to and including its first blank, at most 255 bytes. The minimum also
    // catches npos, to which the 1 below could not be added without wrapping to 0.
    const size_t lastByte = std::min(in_.Rest().find(' '), kLongestHeaderText - 1);
    if (in_.Bytes(lastByte + 1).find("RasterEncoding") == std::string_view::npos) run_.Fail("not a Xerox RES file");
  }

  void ReadLongOp() {
    // The low 13 bits hold the code, so 0xA067 gives 103, the END.
    const int code = in_.BigU16() & kOpCodeMask;
    RequireMore();
    if (code == kEndOp) run_.Fail("the file has its END before the picture");
    // An unknown code is only reported; the walk goes on, since its steps do not depend on the
    // code.
    if (std::ranges::count(kKnownOps, code) == 0) run_.Print("unrecognized code");
  }

  void ReadSequence() {
    // The low five bits are the type, so 0xC6 is type 6.
    const int type = in_.U8() & kSequenceTypeMask;
    const size_t length = in_.U8();
    RequireMore();
    ReadSequenceBody(type, length);
  }

  // No value of a short sequence is needed.
  void ReadSequenceBody(int type, size_t length) {
    if (std::ranges::count(kKnownSequenceTypes, type) == 0) return run_.Print("unrecognized type");
    in_.Skip(length);
  }

  void SkipNumbers(size_t count) { in_.Skip(count * kNumberSize); }

  // The skips are not tested one by one, so this has to run before a result of the walk is used.
  void RequireMore() const {
    if (!in_.Ok()) run_.Fail("the file ends before the picture");
  }

  const Conversion& run_;
  ByteReader& in_;
};

void ResImport(Conversion& run) {
  run.OpenOutput();
  const std::string file = run.ReadAll();
  ByteReader in(file);
  // The walk must come before the writer, which needs the size for its header, and it leaves the
  // reader at the pixels.
  const Size size = InterpressWalk(run, in).ToRows();
  RasterWriter raster(run, size);

  run.PrintBanner("Xerox RES Image to VORN Bitmap");
  run.PrintFiles(size.height);
  const size_t rowBytes = size.width / 8;
  // A row is taken only if all of it is there, and what follows the last row is ignored. If rows
  // are missing, Finish fails the run.
  while (raster.RowsWritten() < size.height && in.Remaining() >= rowBytes) {
    raster.WriteRow(AsBytes(in.Bytes(rowBytes)));
    run.ShowProgress(raster.RowsWritten());
  }
  raster.Finish();
}

}  // namespace

int ResImportMain(CommandLine commandLine) { return Conversion::Run(kTexts, ResImport, commandLine); }

}  // namespace vorn::convert
