// faxunpack. Unlike the viewers it is strict: a stream must end with the exact end code.
#include "convert/converters.h"
#include "convert/image_file_header.h"
#include "convert/raster_image_file.h"
#include "lib/picture/g4_decoder.h"
#include "lib/picture/image_headers.h"
#include "lib/picture/packed_dib.h"

namespace vorn::convert {
namespace {

constexpr ConverterTexts kTexts{.usage = {"Usage: faxunpack Group4_file Bitmap_file\n", 1},
                                .noInput = {"Cannot open input file, \"%s\"", 1, Stream::Output},
                                .noOutput = {"Cannot open output file, \"%s\"", 1, Stream::Output}};
constexpr Refusal kForeign{kNotAnImageFile, 2, Stream::Output};
constexpr Refusal kCutHeader{"\nError reading input file header (read %d bytes)\n", 7, Stream::Output};
constexpr Refusal kDecodeError{"%s: the Group 4 data %s after %d lines\n", 7};
constexpr size_t kRecordsShown = 11;

struct G4Input {
  G4Image image;
  std::string headerForm;
};

// The count in the refusal is that of this one read, so a header cut within a later record reports
// only the bytes that record still had.
std::string_view ReadHeaderBytes(const Conversion& run, ByteReader& in, size_t count) {
  const std::string_view bytes = in.Bytes(count);
  if (!in.Ok()) run.Refuse(kCutHeader, bytes.size());
  return bytes;
}

// Without its trailing blanks; a record of nothing else keeps one.
std::string_view ReadCalsRecord(const Conversion& run, ByteReader& in, size_t length) {
  std::string_view record = ReadHeaderBytes(run, in, length);
  while (record.size() > 1 && record.back() == ' ') record.remove_suffix(1);
  // The blanks go first and the cut at the first NUL comes after, so AB, a NUL and three blanks
  // give AB. Without a NUL, find returns npos and substr keeps the whole record.
  return record.substr(0, record.find('\0'));
}

G4Input ReadCalsInput(const Conversion& run, std::string_view file, size_t recordLength) {
  ByteReader in(file);
  Size size;
  // This loop is the one place that parses the size, so kPelCountRecord has to stay below
  // kRecordsShown.
  for (size_t number = 0; number < kRecordsShown; ++number) {
    const std::string_view record = ReadCalsRecord(run, in, recordLength);
    run.Print("%s\n", record);
    if (number != kPelCountRecord) continue;
    // A record trimmed of its blanks may be shorter than the keyword, and substr throws when it
    // starts beyond the end. The minimum turns that case into an empty text.
    size = ParsePelCount(record.substr(std::min(kPelCountKeyword.size(), record.size())));
    run.Print("ppl = %d   lines = %d\n", size.width, size.height);
  }
  // These records are read but not shown. Reading them brings the reader to the start of the Group
  // 4 data, and a file that stops among them is still refused.
  for (size_t number = kRecordsShown; number < kCalsRecords; ++number) ReadCalsRecord(run, in, recordLength);
  return {{size, in.Rest()}, Format("(CALS 1840A %d-byte Header)", recordLength)};
}

G4Input OpenG4Input(const Conversion& run, std::string_view file) {
  if (HasConverterIdentification(file)) {
    ByteReader in(file);
    const Size size = ImageHeaderExtent(ReadHeaderBytes(run, in, kImageFileHeaderSize));
    return {{size, in.Rest()}, "(VORN Header)"};
  }
  for (const size_t length : {kLongCalsRecord, kShortCalsRecord}) {
    if (StartsWithCalsHeader(file) && HasCalsRecordLength(file, length)) return ReadCalsInput(run, file, length);
  }
  // Nothing is returned after this, so the function relies on Refuse not coming back.
  run.Refuse(kForeign, run.InputName());
}

// Returns what ended the decoding: Line when there are more lines than a header can count.
G4Result DecodeRows(const Conversion& run, const G4Image& image, RasterWriter& raster) {
  G4Decoder decoder(image.stream, image.size.width);
  std::vector<uint8_t> row(WordRowBytes(image.size.width));
  while (true) {
    const G4Result result = decoder.DecodeLine();
    // The limit is tested after decoding. A result of Line therefore means that one more line was
    // decoded but not written. The header's line count does not stop the loop; the caller compares
    // it afterwards.
    if (result != G4Result::Line || raster.RowsWritten() == kLongestSide) return result;
    decoder.PaintLine(row, G4Color::Black);
    raster.WriteRow(row);
    run.ShowProgress(raster.RowsWritten());
  }
}

std::string_view DescribeEnd(G4Result result) {
  // DecodeRows hands back Line only when kLongestSide rows are already written, so this is the
  // text for a stream that is too long.
  if (result == G4Result::Line) return "goes on";
  return result == G4Result::Damaged ? "cannot be decoded" : "ends";
}

void FaxUnpack(Conversion& run) {
  run.OpenOutput();
  const std::string file = run.ReadAll();
  const auto [image, headerForm] = OpenG4Input(run, file);
  run.RequirePictureSize(image.size);
  // The output is as wide as its whole row in bytes, padding included, while the decoder keeps the
  // width from the input's header.
  const Size size{WordRowBytes(image.size.width) * 8, image.size.height};
  RasterWriter raster(run, size);

  run.PrintBanner(Format("CCITT Group 4 %s to VORN Bitmap", headerForm));
  run.Print("Input file: %s   Lines: %d  PPL: %d\n", run.InputName(), size.height, size.width);
  run.Print("Output file: %s\n\nProcessing line:     ", run.OutputName());
  const G4Result end = DecodeRows(run, image, raster);
  const int lines = raster.RowsWritten();
  // The lines really decoded go into the header, in place of the count from the input that the
  // provisional header was given.
  raster.WriteFinalHeader(lines);
  run.Print("\n");

  // An end code before the first line is refused too, with the text "ends after 0 lines".
  if (end != G4Result::EndOfBlock || lines == 0) run.Refuse(kDecodeError, run.InputName(), DescribeEnd(end), lines);
  // A wrong count in the input's header only brings a warning, because the output already carries
  // the true one.
  if (lines != size.height) {
    run.Screen().PrintError(
        Format("Warning: %s holds %d lines, but its header says %d\n", run.InputName(), lines, size.height));
  }
}

}  // namespace

int FaxUnpackMain(CommandLine commandLine) { return Conversion::Run(kTexts, FaxUnpack, commandLine); }

}  // namespace vorn::convert
