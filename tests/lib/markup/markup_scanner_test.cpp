/*
 * Runs texts through a MarkupScanner and compares what it finds, reports and gives up on. The
 * table test turns a whole scan into one string: each search starts at the scanner's cursor, and
 * the parse or skip call chosen by the item's kind has to move that cursor on before the next
 * search. The other tests call the search functions directly, with positions counted in characters
 * from the start of the text.
 */
#include "lib/markup/markup_scanner.h"

#include <gmock/gmock.h>

#include "lib/text.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

// Every item of the text as "NAME A=value ...;", then the reports, then "FATAL" when the scan could not go on.
std::string Scanned(const std::string& text) {
  test::TestHost test;
  MarkupScanner scanner(text, test.host);
  std::string seen;
  bool fatal = false;
  try {
    // The loop ends in one of three ways: no more markup, a NUL in the text, or a fatal error
    // thrown by a parse call. An item that fails halfway adds nothing to the result, because its
    // name and slots are appended only after parsing.
    while (const std::optional<size_t> item = scanner.FindNextMarkup(scanner.ScanCursor())) {
      const MarkupKind kind = scanner.LastMarkupKind();
      if (kind == MarkupKind::Declaration) scanner.SkipDeclaration(*item);
      // An end tag without its ">" has no name, hence "none"; "</FOO" gives "/none;" and the
      // report W0002, and the scan then stops.
      if (kind == MarkupKind::EndTag) seen += Format("/%ls", scanner.ParseEndTag(*item).value_or("none"));
      if (kind == MarkupKind::StartTag || kind == MarkupKind::Instruction) {
        const TagRecord& tag =
            kind == MarkupKind::StartTag ? scanner.ParseStartTag(*item) : scanner.ParseInstruction(*item);
        seen += tag.name;
        for (const AttributeSlot& slot : tag.slots) seen += " " + slot.name + "=" + slot.value;
      }
      seen += ";";
    }
  } catch (const test::Fatal&) {
    fatal = true;
  }
  for (const std::string& report : test.boxes.Take()) seen += report + " ";
  return fatal ? seen + "FATAL" : seen;
}

std::string Repeated(std::string_view text, size_t count) { return ReplaceAll(std::string(count, '*'), "*", text); }

TEST(MarkupScanner, ReadsItemsAndReportsWhatIsMalformed) {
  const std::string longest(240, 'v');
  const std::string longName(33, 'N');
  // Most limits are tested on both sides: 240 characters of value pass and 241 are fatal, 15
  // attributes pass and 16 are fatal. Names are cut at 33 characters and the rest is read as an
  // attribute, so 40 letters leave seven without a value and W0006 follows W0003. An instruction
  // accepts an attribute without a value, so there the rest becomes "NN=".
  const std::pair<std::string, std::string> cases[] = {
      {"a < b <1> <= <p>", "P;"},
      {"<a x = \"T\tb\r\nc\" y=abc.D-1>", "A X=T b c Y=abc.D-1;"},
      {"<A X='it's' Y=1>", "A X=it's Y=1;"},
      {"<?set x y='1'></b junk>", "SET X= Y=1;/B;"},
      {"<!-- x > <A> -- -- y --><!----><B>", ";;B;"},
      {std::string("<A>\0<B>", 7), "A;"},
      {"<A X='" + longest + "'>", "A X=" + longest + ";"},
      {"<A" + Repeated(" X=1", 15) + ">", "A" + Repeated(" X=1", 15) + ";"},
      {"</FOO", "/none;W0002 "},
      {"<A X='" + longest + "\r'>", "W0011 FATAL"},
      {"<A X='open", "W0011 FATAL"},
      {"<A" + Repeated(" X=1", 16) + ">", "W0007 FATAL"},
      {"<A X=a_b>", "W0009 FATAL"},
      {"<A X>", "W0006 FATAL"},
      {"<A X=>", "W0005 FATAL"},
      {"<A X=1 ", "W0008 FATAL"},
      {"<" + std::string(40, 'N') + ">", "W0003 W0006 FATAL"},
      {"<?A X=>", "FATAL"},
      {"</" + longName + "NN>", "/" + longName + ";W0001 "},
      {"<A " + longName + "=1>", "A " + longName + "=1;W0004 "},
      {"<?" + longName + "NN>", longName + " NN=;The instruction name \"" + longName + "\" is too long. "},
      {"<?SET " + longName + "=1>", "SET " + longName + "=1;"},
      {"<A X='" + longest + "v'>", "W0011 FATAL"},
      {"<A X=" + longest + "v>", "W0011 FATAL"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Scanned(text), expected) << text;
}

TEST(MarkupScanner, TheLastOfARepeatedAttributeCountsAndTheStartCharacterCanChange) {
  MarkupScanner scanner("<A>[a b=1 B=2>");
  scanner.SetMarkupStartChar('[');
  // Position 3 is the "[" behind the three characters of "<A>", which is plain text once the start
  // character has changed.
  EXPECT_EQ(scanner.FindStartTag(0, "a")->GetAttributeValue("b"), "2");
  EXPECT_EQ(scanner.TagStart(), 3U);
}

TEST(MarkupScanner, TextBeforeTheEndLeavesTheCursorAndAnUnendedEndTagEndsEverySearch) {
  MarkupScanner text("<A> a < b");
  text.SetScanCursor(3);
  EXPECT_FALSE(text.FindNextMarkup(3));
  EXPECT_EQ(text.LastMarkupKind(), MarkupKind::Text);
  EXPECT_EQ(text.ScanCursor(), 3U);

  const std::string unended = "<L><B></FOO";
  test::TestHost test;
  MarkupScanner scanner(unended, test.host);
  EXPECT_EQ(scanner.FindStartTag(0, "C"), nullptr);
  EXPECT_EQ(scanner.ScanCursor(), unended.size());
  // Searching from 3 or from 6 runs into the same unended tag at 6, so each of the three searches
  // adds its own W0002.
  EXPECT_FALSE(scanner.FindEndTagInFrame(3, "L"));
  EXPECT_FALSE(scanner.FindNextStartTag(6));
  EXPECT_THAT(test.boxes.Take(), testing::ElementsAre("W0002", "W0002", "W0002"));
}

TEST(MarkupScanner, FindsTheMatchingEndTagAtAnyDepthButNotBeyondTheFrame) {
  // Matching that called itself for each level could exhaust the stack at this depth.
  constexpr size_t kDepth = 300000;
  const std::string nested = Repeated("<L>", kDepth) + Repeated("</L>", kDepth);
  // The search starts behind the first "<L>", so that one is already open and its partner is the
  // last "</L>", four characters before the end.
  EXPECT_EQ(MarkupScanner(nested).FindEndTagInFrame(3, "L"), nested.size() - 4);
  EXPECT_FALSE(MarkupScanner("</FRAME></L>").FindEndTagInFrame(0, "L"));
  EXPECT_EQ(MarkupScanner("</FRAME></L>").FindEndTag(0, "L"), 8U);
}

}  // namespace
}  // namespace vorn
