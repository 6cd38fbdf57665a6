/*
 * Checks how a command line becomes a file name and a first view. The first test feeds option
 * strings to the parser and turns percentages into page pixels. The second goes one step further
 * back, from program arguments through CommandLineOfArguments to the parser, with real files in a
 * scratch home because the result depends on which names exist.
 */
#include "zoom/command_line.h"

#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace vorn::zoom {
namespace {

// A region is left, top, width and height in percent. An offset before a corner option holds, and
// one after it does not. With a corner, offsets are clamped to 0 to 100; without one, a negative
// offset or a sum over 100, such as 60 + 50, is invalid. The two largest ints would overflow if
// simply added.
TEST(ZoomCommandLine, OptionsPlaceTheFirstView) {
  const struct {
    std::string options;
    std::optional<ViewRegion> region;
    bool valid = true;
  } cases[] = {
      {"stray -XOFF", std::nullopt},
      {"-ur -XOFF 10", ViewRegion{50, 0, 50, 50}},
      {"-XOFF 10 -LL", ViewRegion{10, 50, 50, 50}},
      {"-XOFF 90 -UL", ViewRegion{90, 0, 50, 50}},
      {"-XOFF -20 -YOFF 2147483647 -UL", ViewRegion{0, 100, 50, 50}},
      {"-CTR", ViewRegion{25, 25, 50, 50}},
      {"-xoff 30", ViewRegion{30, 0, 70, 100}},
      {"-XOFF -YOFF 20", ViewRegion{0, 20, 100, 80}},
      {"-YLEN -XOFF 20", ViewRegion{0, 0, 100, 100}},
      {"-XOFF 60 -XLEN 50", std::nullopt, false},
      {"-YOFF -1", std::nullopt, false},
      {"-YOFF 2147483647 -YLEN 2147483647", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const ZoomCommandLine line = ParseZoomCommandLine("  Page.g4  " + c.options);
    EXPECT_EQ(line.file, "Page.g4");
    EXPECT_EQ(line.region, c.region) << c.options;
    EXPECT_EQ(line.valid, c.valid) << c.options;
  }
  // 33% of 1999 is cut to 659, and the bottom is 659 + 659 = 1318, not 66% of the page. A region
  // that reaches 100% ends at the page's edge, though 659 + 1339 would be 1998.
  EXPECT_EQ((ViewRegion{33, 33, 67, 33}.OnPage({1999, 1999})), (Rect{659, 659, 1999, 1318}));
  EXPECT_EQ((ViewRegion{90, 100, 50, 50}.OnPage({2000, 1000})), (Rect{1800, 1000, 2000, 1000}));
}

TEST(ZoomCommandLine, TheFirstArgumentIsANameWhichIsTriedWholeFirst) {
  test::TestHost test;
  // "my" exists beside "my sheet.cal", so cutting at the first blank would also find a file, but
  // the wrong one.
  for (const char* name : {"my scans/a.g4", "my", "my sheet.cal", "we\"ird.pic"}) test.Write(name, "");
  const std::string hostPath = *test.files.ToHost("my scans/a.g4");
  const auto file = [&](std::vector<std::string> arguments) {
    return ParseZoomCommandLine(CommandLineOfArguments(test.files, arguments)).file;
  };
  const struct {
    std::vector<std::string> arguments;
    std::string file;
  } cases[] = {
      {{hostPath + " -LR"}, "C:/my scans/a.g4"},
      {{hostPath, "-LR"}, "C:/my scans/a.g4"},
      {{"my sheet.cal"}, "my sheet.cal"},
      {{"my sheet.cal -UL"}, "my sheet.cal"},
      {{"we\"ird.pic"}, "we\"ird.pic"},
      {{"absent\".pic"}, "absent\".pic"},
      {{"\"my sheet.cal\" -UL"}, "my sheet.cal"},
      {{"absent.g4 -LR"}, "absent.g4"},
      {{"-absent.g4"}, "-absent.g4"},
  };
  for (const auto& c : cases) EXPECT_EQ(file(c.arguments), c.file) << c.arguments.front();
  EXPECT_TRUE(ParseZoomCommandLine(CommandLineOfArguments(test.files, std::vector<std::string>{"my", "-LR"})).region);
}

}  // namespace
}  // namespace vorn::zoom
