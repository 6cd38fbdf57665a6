// sheetshift.
#include "convert/conversion.h"
#include "convert/converters.h"
#include "lib/markup/style_sheet.h"

namespace vorn::convert {
namespace {

constexpr ConverterTexts kTexts{.usage = {"Usage: sheetshift old.sty new.sty\n", 1},
                                .noInput = {"Unable to open input file, %s\n", 2},
                                .noOutput = {"Unable to open output file, %s\n", 2}};
// The header check in ReadSheetHeader has two refusals: this one is for a file that opens with
// neither the legacy mark nor the signature, the next for a signed file whose length disagrees
// with its record count.
constexpr Refusal kUnknownForm{"Unrecognized input file type\n", 3};
constexpr Refusal kWrongSize{"fsize=%ld  calc'ed=%ld\n", 3};

constexpr int kHeaderSize = 6;

// What SheetShift must know to walk either kind of file: the stride from record to record, the
// reader for one record, and where the lead-in field starts in it.
struct RecordForm {
  size_t size;
  StyleRecord (*read)(std::string_view);
  size_t leadInOffset;
};
constexpr RecordForm kLegacyForm{StyleRecord::kLegacySize, StyleRecord::ReadLegacy, StyleRecord::kLegacyLeadInOffset};
constexpr RecordForm kShortForm{StyleRecord::kShortSize, StyleRecord::Read, StyleRecord::kLeadInOffset};

// Leaves the reader at the first record.
const RecordForm& ReadSheetHeader(const Conversion& run, ByteReader& in) {
  // Ok() is asked as well, so that a file too short to hold the mark is not taken for a legacy
  // one.
  if (in.I16() == StyleSheet::kLegacyMark && in.Ok()) return kLegacyForm;
  // The two bytes tried as a mark are also the start of the signature, so they are read again.
  in.Seek(0);
  if (in.Bytes(StyleSheet::kSignature.size()) != StyleSheet::kSignature) run.Refuse(kUnknownForm);
  const int count = in.I16();
  run.Print("Number of tags: %d\n", count);
  // The multiplication is done in 64 bits, and the comparison below is safe for mixed signs, so a
  // negative count simply fails to match.
  const int64_t expected = kHeaderSize + count * int64_t{StyleRecord::kShortSize};
  if (std::cmp_not_equal(run.InputSize(), expected)) run.Refuse(kWrongSize, run.InputSize(), expected);
  return kShortForm;
}

// The lead-in field is taken over whole, with whatever stands behind its text.
std::string CurrentRecord(const StyleRecord& style, std::string_view leadInField) {
  ByteWriter out;
  style.Write(out);
  return out.Take().replace(StyleRecord::kLeadInOffset, StyleRecord::kLeadInWidth, leadInField);
}

void SheetShift(Conversion& run) {
  const std::string file = run.ReadAll();
  ByteReader in(file);
  const RecordForm& form = ReadSheetHeader(run, in);
  // Legacy files get no size check, so the count comes from the bytes left after the mark; the
  // division rounds down, and a partial record at the end is not converted.
  const size_t count = in.Remaining() / form.size;
  // The count is read back as a signed 16-bit number. The check stands before OpenOutput, so such
  // an input is turned down before any output is opened.
  if (count > INT16_MAX) run.Fail("too many records for a style sheet");

  run.OpenOutput();
  run.Write(StyleSheet::FileHeader(count));
  for (size_t number = 1; number <= count; ++number) {
    const std::string_view record = in.Bytes(form.size);
    const StyleRecord style = form.read(record);
    run.Print("%03d: %s, %s\n", number, style.name, style.context);
    run.Screen().Flush();
    // The field is cut out at the old form's offset and put in at the current one.
    run.Write(CurrentRecord(style, record.substr(form.leadInOffset, StyleRecord::kLeadInWidth)));
  }
}

}  // namespace

int SheetShiftMain(CommandLine commandLine) { return Conversion::Run(kTexts, SheetShift, commandLine); }

}  // namespace vorn::convert
