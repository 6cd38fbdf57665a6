/*
 * Checks that style sheets are read from three file forms, written in one, edited by name and
 * context, and loaded without losing the table needlessly. The files are built byte by byte from
 * offsets, so the tests fix the layout on disk as well as the parsed values. One shared record,
 * kParagraph, is the expected result of parsing and the first entry of the editing and loading
 * tests.
 */
#include "lib/markup/style_sheet.h"

#include <gmock/gmock.h>

#include "tests/support/test_host.h"

namespace vorn {
namespace {

// Each value replaces as many bytes as it has, so the size stays fixed as long as offset plus
// length stays within it. A literal such as "\2" ends at its NUL, and the zero fill supplies the
// upper byte of a two-byte number.
std::string Bytes(size_t size, std::initializer_list<std::pair<size_t, std::string_view>> fields) {
  std::string bytes(size, '\0');
  for (const auto& [offset, value] : fields) bytes.replace(offset, value.size(), value);
  return bytes;
}

const StyleRecord kParagraph{.name = "P",
                             .context = "LI",
                             .fontFamily = FontFamily::Courier,
                             .textColor = 3,
                             .fontHeight = 18,
                             .rightIndent = 20,
                             .tabStops = {0, 0x101},
                             .alignment = Alignment::Right,
                             .flags = StyleFill | StyleColumnNext,
                             .leadIn = "<N>."};

TEST(StyleSheet, AllThreeFormsGiveTheSameRecordAndTheCurrentOneIsWritten) {
  // Numbers are stored low byte first: "\x12" at 74 is the font height 18, and "\1\1" at 90 is the
  // second tab stop, 0x101, two bytes behind the first. The two flags together are 0x24 at 110.
  const std::string record = Bytes(240, {{0, "P"},
                                         {33, "LI"},
                                         {66, "\2"},
                                         {72, "\3"},
                                         {74, "\x12"},
                                         {84, "\x14"},
                                         {90, "\1\1"},
                                         {108, "\2"},
                                         {110, "\x24"},
                                         {112, "<N>."}});
  // Here the second tab stop is at 141 and the first at 139. The 0x13 there must become zero, and
  // the one at 50 must leave no trace either, since the expected record holds no such value.
  const std::string legacy = Bytes(256, {{2, "P"},
                                         {11, "LI"},
                                         {22, "\1"},
                                         {24, "\2"},
                                         {30, "\3"},
                                         {32, "\x12"},
                                         {50, "\x13"},
                                         {54, "\x14"},
                                         {58, "<N>."},
                                         {139, "\x13"},
                                         {141, "\1\1"},
                                         {179, "\2"},
                                         {185, "FT"}});
  const std::string header("STY2\1\0", 6);
  // The three inputs are a full record, one cut to 200 bytes, and an older file with a two-byte
  // start and 256-byte records. The three bytes "cut" are too few for another record and are
  // dropped.
  for (const std::string& file :
       {header + record, header + record.substr(0, 200), std::string("\x0A\0", 2) + legacy + "cut"}) {
    const StyleSheet sheet = StyleSheet::Parse(file).value();
    EXPECT_THAT(sheet.Records(), testing::ElementsAre(kParagraph));
    // Whatever form was read, the bytes written are the six-byte header and 240-byte records.
    EXPECT_EQ(sheet.FileBytes(), header + record);
  }
  // A sheet keeps at most 256 records; the other 44 of these 300 are ignored without failing the
  // parse.
  EXPECT_EQ(StyleSheet::Parse(header + std::string(300 * 240, 'x'))->Records().size(), 256U);
  // Only the exact size tells the short form; a byte more or less leaves records of 240 bytes, of which none is whole.
  for (const size_t size : {199, 201})
    EXPECT_THAT(StyleSheet::Parse(header + record.substr(0, size))->Records(), testing::IsEmpty());
}

TEST(StyleSheet, IsEditedInOrderAndLookedUpByContext) {
  StyleSheet sheet;
  ASSERT_TRUE(sheet.AddStyleRecord(kParagraph));
  // Name and context together form the key, so this P without a context is a different record from
  // the one for LI, while the next one is a duplicate.
  ASSERT_TRUE(sheet.AddStyleRecord({.name = "P"}));
  EXPECT_EQ(sheet.AddStyleRecord({.name = "P"}).Failure().message, "Record already defined");
  ASSERT_TRUE(sheet.ReplaceStyleRecord({.name = "P", .fontHeight = 9}));
  // The flags given for this record do not name StyleShared, so the sheet has to set it.
  EXPECT_TRUE(sheet.SelectStyle("P", {.name = "LI"})->Has(StyleShared));
  // No P exists for OTHER, so the one without a context answers, with the height 9 that the
  // replacement gave it.
  EXPECT_EQ(sheet.SelectStyle("P", {.name = "OTHER"})->fontHeight, 9);
  ASSERT_TRUE(sheet.DeleteStyleRecord({.name = "P"}));
  // The P for LI is still in the table, but a record with a context never stands in for a lookup
  // without one.
  EXPECT_FALSE(sheet.SelectStyle("P", {}));
  EXPECT_EQ(sheet.DeleteStyleRecord({.name = "P"}).Failure().message, "Record Undefined");
}

TEST(StyleSheet, AMissingFileKeepsTheTableAndAForeignOneEmptiesIt) {
  test::TestHost test;
  StyleSheet sheet;
  ASSERT_TRUE(sheet.AddStyleRecord(kParagraph));
  ASSERT_TRUE(sheet.WriteStyleSheet(test.files, "a.sty"));
  EXPECT_FALSE(sheet.LoadStyleSheet(test.host, "missing.sty"));
  EXPECT_EQ(sheet.Records().size(), 1U);
  test.Write("b.sty", "text");
  EXPECT_FALSE(sheet.LoadStyleSheet(test.host, "b.sty"));
  EXPECT_EQ(sheet.Records().size(), 0U);
  // The two failed loads together raise a single box.
  EXPECT_EQ(test.boxes.Take().size(), 1U);
  // A load that emptied the table does not prevent a later one from succeeding.
  EXPECT_TRUE(sheet.LoadStyleSheet(test.host, "a.sty"));
}

}  // namespace
}  // namespace vorn
