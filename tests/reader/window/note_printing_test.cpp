/*
 * Prints notes to a PDF with PrintNote() and reads the result back, once as text to check page
 * turns and wrapping, and once after a failed write to check the report.
 */
#include "reader/window/note_printing.h"

#include <gmock/gmock.h>

#include "lib/format.h"
#include "tests/support/scratch.h"

namespace vorn::reader {
namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(NotePrinting, TurnsThePageAfter56LinesAndLosesNoWordOfALongLine) {
  std::string firstPage;
  // Exactly 56 lines fill the first page, so the long line of words starts on the second.
  for (int line = 1; line <= 56; ++line) firstPage += Format("line%d\r\n", line);
  std::string words;
  for (int word = 1; word <= 100; ++word) words += Format("word%d ", word);
  // Has no blank to break at, so it must be split inside the word.
  const std::string unbroken(300, 'W');

  const test::Scratch scratch;
  PrintJob job(QString::fromStdString(scratch.Path() / "note.pdf"));
  ASSERT_TRUE(PrintNote(job, "PRIVATE - Oil", firstPage + words + "\r\n" + unbroken));
  const auto page = [&](int number, std::string_view filter) {
    return scratch.Run(Format("pdftotext -raw -f %d -l %d note.pdf - | %s", number, number, filter)).output;
  };
  // Turns each run of line and page breaks into one blank, so the comparison does not depend on
  // where lines wrap.
  constexpr std::string_view kOneLine = R"(tr -s '\n\f' ' ')";
  EXPECT_THAT(page(1, kOneLine), StartsWith("PRIVATE - Oil line1 "));
  EXPECT_THAT(page(1, kOneLine), EndsWith(" line56 "));
  EXPECT_THAT(page(2, kOneLine), StartsWith("Page 2 " + words));
  EXPECT_EQ(page(2, "tr -cd W"), unbroken);
}

TEST(NotePrinting, APrintoutThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  const test::Scratch scratch;
  scratch.Write("note.pdf", "the old printout");
  Status printed;
  {
    const test::FullDisk full(1000);
    // The job is destroyed before the limit is lifted, so neither printing nor its destructor may
    // touch the old file.
    PrintJob job(QString::fromStdString(scratch.Path() / "note.pdf"));
    printed = PrintNote(job, "PUBLIC - Oil", "Change it every week.");
  }
  ASSERT_FALSE(printed);
  EXPECT_EQ(printed.Failure().message,
            "Cannot write to printer\n" + (scratch.Path() / "note.pdf").string() + ": File too large");
  EXPECT_EQ(scratch.Read("note.pdf"), "the old printout");
}

}  // namespace
}  // namespace vorn::reader
