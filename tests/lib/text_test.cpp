/*
 * Pins down formatting, number reading and writing, string comparison and line splitting by
 * example, with many of the inputs at the edges.
 */
#include "lib/text.h"

#include <gmock/gmock.h>

#include "lib/format.h"

namespace vorn {
namespace {

TEST(Format, FillsFieldsAndSurvivesAFormatThatDoesNotFit) {
  EXPECT_EQ(Format("%05d|%-4ls|%3d|%c|%.2s|%#04X|%%", -42, "ab", 7, 'x', "abc", 10), "-0042|ab  |  7|x|ab|0X0A|%");
  // Arguments are used in order whatever the conversion asks for, so 5 fits %ls. The %n stops the
  // filling, and the rest is copied as it stands.
  EXPECT_EQ(Format("%ls %d %n %ls %", 5, "text"), "5 text %n %ls %");
  EXPECT_LT(Format("%99999999999999d", 1).size(), 2000U);
}

TEST(Text, NumbersAreReadAndWrittenInTheSuitesWay) {
  EXPECT_EQ(ParseNumber(" -12ab"), -12);
  // The value wraps at 16 bits: 65537 - 65536 = 1.
  EXPECT_EQ(ParseNumber("65537"), 1);
  EXPECT_EQ(ParseNumber("          12"), 1);
  EXPECT_EQ(ParseNumber("x1"), 0);
  EXPECT_EQ(FormatDouble(3.14159, 2), "3.14");
  EXPECT_EQ(FormatDouble(-0.05, 2), "-.05");
}

TEST(Text, ComparesSignedBytesOverALength) {
  EXPECT_EQ(CompareStringN("LABEL_1", "LABEL_12", 7), 0);
  EXPECT_LT(CompareStringN("LABEL_1", "LABEL_12", 8), 0);
  // As a signed byte 0xE9 is -23, hence below 'A', which is 65.
  EXPECT_LT(CompareStringN("\xE9", "A", 1), 0);
  EXPECT_EQ(CompareNoCase("abc", "ABC"), 0);
  EXPECT_NE(CompareNoCase("\xE9", "\xC9"), 0);
}

TEST(Text, LinesComeInPiecesWithoutTheirEnds) {
  std::string_view content = "ab\r\n\nabcdefg\nlast\n\r";
  // A limit of 6 gives pieces of at most five characters, and the trailing \r adds no line.
  std::vector<std::string> lines;
  while (const std::optional<std::string> line = ReadTextLine(content, 6)) lines.push_back(*line);
  EXPECT_THAT(lines, testing::ElementsAre("ab", "", "abcde", "fg", "last"));
}

}  // namespace
}  // namespace vorn
