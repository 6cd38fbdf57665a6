/*
 * Runs sheetshift on older style sheets and compares its listing and the STY2 file it writes,
 * where a record takes 240 bytes whatever its length was before.
 */
#include "lib/markup/style_sheet.h"
#include "tests/convert/converter_test.h"

namespace vorn::test {
namespace {

using namespace std::string_literals;
using SheetShift = ConverterTest;

// Both 256-byte records are kept although they are equal, and the 7 bytes behind them are neither
// counted nor listed. The 14 at offset 54 comes back as the right indent of 20.
TEST_F(SheetShift, ConvertsTheOldestFormAndPassesOverAPartialRecord) {
  std::string record(256, '\0');
  record.replace(2, 4, "ITEM").replace(11, 4, "LIST").replace(50, 1, "\x13").replace(54, 1, "\x14");
  record.replace(58, 2, "- ").replace(185, 1, "T");
  const ConverterRun run = Convert("sheetshift", "\x0A\0"s + record + record + "partial");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "001: ITEM, LIST\n002: ITEM, LIST\n");
  ASSERT_EQ(Output().size(), 6 + 2 * 240);
  EXPECT_EQ(Output().substr(0, 6), "STY2\2\0"s);
  const StyleRecord expected{
      .name = "ITEM", .context = "LIST", .rightIndent = 20, .flags = StyleColumnStart, .leadIn = "- "};
  EXPECT_EQ(*StyleSheet::Parse(Output())->FindStyle("ITEM", "LIST"), expected);
}

TEST_F(SheetShift, WidensShortRecordsByteForByte) {
  std::string record;
  for (int i = 1; i <= 200; ++i) record += static_cast<char>(i);
  record.replace(0, 2, "P\0"s).replace(33, 1, "\0"s).replace(120, 1, "\0"s);
  EXPECT_EQ(Convert("sheetshift", "STY2\1\0"s + record).output, "Number of tags: 1\n001: P, \n");
  // Behind the name P the first 66 bytes are cleared, leftovers past a NUL included. Bytes 66 to
  // 192 are copied as they are, even those behind the NUL at 120, and 47 zeros fill up the 240.
  EXPECT_EQ(Output(), "STY2\1\0P"s + std::string(65, '\0') + record.substr(66, 127) + std::string(47, '\0'));
}

}  // namespace
}  // namespace vorn::test
