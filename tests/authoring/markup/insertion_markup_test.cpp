/*
 * Checks the markup that wraps, inserts or alters hot spots, plain elements and illustrations. The
 * helpers run a writer on a source text and apply its edits, so an expectation is either the whole
 * resulting text or a refusal with its reason. With a selected range new tags go around it or in
 * front of it; with a click the markup found there is read into a form, changed and written back.
 */
#include <gmock/gmock.h>

#include "authoring/markup/element_markup.h"
#include "authoring/markup/hot_spot_markup.h"
#include "tests/authoring/markup/written.h"

namespace vorn::authoring {
namespace {

using enum HotSpotType;
using testing::StartsWith;

constexpr EditPlace kWord = {2, 3};
constexpr EditPlace kClicked = {0, 0, true};
// Compared whole, this is a refusal that gives no reason; with StartsWith it is the prefix of one
// that does.
const std::string kStays = "refused: ";

std::string HotSpot(const std::string& source, const EditPlace& place, const HotSpotForm& form) {
  return Edited(source, WriteHotSpot(source, place, form));
}

std::string Element(const std::string& source, const EditPlace& place, const TagForm& form) {
  return Edited(source, WriteElement(source, place, form));
}

TEST(HotSpotMarkup, WrapsTheSelection) {
  // Text with a double quote goes into single quotes. A frame target that names a document gets a
  // leading "!", so /d/a.kdx!PUMP becomes !/d/a.kdx!PUMP, while Step 3.1 stays a label in spite of
  // its dot. Exit drops its text.
  const std::pair<HotSpotForm, std::string> actions[] = {
      {{Message, "Hello"}, "<?display message = \"Hello\">"},
      {{Message, "a 3\" pipe"}, "<?display message = 'a 3\" pipe'>"},
      {{Program, "calc 1"}, "<?execute program = \"calc 1\">"},
      {{Magnilens, "p.g4"}, "<?execute program = \"magnilens p.g4\">"},
      {{Plateshow, "p.pic"}, "<?display picture = \"p.pic\">"},
      {{PlaySound, "s.wav"}, "<?play sound = \"s.wav\">"},
      {{Exit, "ignored"}, "<?exit>"},
      {{Frame, "/d/a.kdx!PUMP"}, "<?display text = \"!/d/a.kdx!PUMP\">"},
      {{Frame, "!a!#2"}, "<?display text = \"!a!#2\">"},
      {{Frame, "a.kdx"}, "<?display text = \"!a.kdx\">"},
      {{Frame, "!a!"}, "<?display text = \"!a\">"},
      {{Frame, "Step 3.1"}, "<?display text = \"Step 3.1\">"},
  };
  for (const auto& [form, instruction] : actions) {
    EXPECT_EQ(HotSpot("a W b", kWord, form), "a <HOTSPOT>W<action>" + instruction + "</action></hotspot>\r\n b");
  }
  // With an empty target these two still make a plain hot spot without an action; the types below
  // are refused.
  for (const HotSpotType type : {Frame, PartNumber}) {
    EXPECT_EQ(HotSpot("a W b", kWord, {type, ""}), "a <HOTSPOT>W</HOTSPOT> b");
  }
  for (const HotSpotType type : {Message, Program, Magnilens, Plateshow, PlaySound}) {
    EXPECT_EQ(HotSpot("a W b", kWord, {type, ""}), kStays);
  }
}

TEST(HotSpotMarkup, AnInstructionSavedUnchangedStays) {
  // Reading and writing back unedited changes nothing, so letter case, quotes and a TITLE that the
  // form lacks survive. A magnilens call reads as Program although Magnilens writes it, and an
  // instruction that the form does not know reads as an empty form.
  const std::pair<std::string, HotSpotForm> instructions[] = {
      {"<?DISPLAY MESSAGE='m' TITLE='t'>", {Message, "m"}},
      {"<?display textblk=intro>", {Frame, "intro"}},
      {"<?display text='!a.kdx!B'>", {Frame, "!a.kdx!B"}},
      {"<?display picture=p.pic>", {Plateshow, "p.pic"}},
      {"<?execute program='magnilens p'>", {Program, "magnilens p"}},
      {"<?locate partno=7>", {PartNumber, "7"}},
      {"<?play sound=s>", {PlaySound, "s"}},
      {"<?EXIT >", {Exit, ""}},
      {"<?assign variable=a value=b>", {}},
      {"<?endif>", {}},
  };
  for (const auto& [source, form] : instructions) {
    EXPECT_EQ(HotSpotForm::Read(source, kClicked), form) << source;
    EXPECT_EQ(HotSpot(source, kClicked, form), source);
  }
}

TEST(HotSpotMarkup, AChangedInstructionIsReplacedAndNeverJustDeleted) {
  // The quoted > must not end the instruction. A new message keeps TITLE, while a change to
  // another kind of instruction drops it.
  const std::string source = "<?display message='a>b' title='T'></action>";
  EXPECT_EQ(HotSpot(source, kClicked, {Message, "c"}), "<?display message = \"c\" TITLE = \"T\"></action>");
  EXPECT_EQ(HotSpot(source, kClicked, {Program, "c"}), "<?execute program = \"c\"></action>");
  EXPECT_EQ(HotSpot(source, kClicked, {Frame, ""}), "refused: You must delete the action clause first");
  EXPECT_THAT(HotSpot(source, kClicked, {PartNumber, "7"}), StartsWith("refused: A part number"));
  EXPECT_EQ(HotSpot("<?locate partno=7>", kClicked, {PartNumber, "8"}), "<?locate partno = \"8\">");
  EXPECT_EQ(HotSpot("<?endif>", kClicked, {std::nullopt, "text"}), kStays);
  // The fourth value is the character that opens the markup, and the new instruction keeps it.
  EXPECT_EQ(HotSpot("{?endif>", {0, 0, true, '{'}, {Exit, ""}), "{?exit>");
}

TEST(ElementMarkup, InsertsATagAndRefusesWhatWouldNotScan) {
  // The name counts up to the comma. The empty range in the next case gets a start tag alone,
  // where an attribute without a name is dropped and one without a value stays.
  EXPECT_EQ(Element("a W b", kWord, {"P,LIST"}), "a <P>W</P> b");
  EXPECT_EQ(Element("a W b", {2, 2}, {"br", {{{"id", "X y"}, {"", "lost"}, {"n", ""}}}}),
            "a <br id=\"X y\" n=\"\">W b");

  const std::string tooLong(33, 'n');
  const std::pair<TagForm, std::string> refused[] = {
      {{""}, "You must enter a tag name."},
      {{tooLong}, "Tag names can be no longer than 32 characters"},
      {{"P", {{{tooLong, ""}}}}, "Attribute names can be no longer than 32 characters"},
      {{"P", {{{"A", std::string(240, 'v')}}}}, "Attribute values can be no longer than 239 characters"},
      {{"1st"}, "A tag name starts"},
      {{"a b"}, "A tag name starts"},
      {{"P", {{{"a_b", "v"}}}}, "\"a_b\" is no attribute name"},
  };
  for (const auto& [form, reason] : refused) EXPECT_THAT(Element("a W b", kWord, form), StartsWith(kStays + reason));
}

TEST(ElementMarkup, AClickedTagKeepsItsFurtherAttributesAndRenamesItsOwnEndTag) {
  const std::string source = "<p a=1 b=2 c=3 d=4 e='5\"'><p>in</p>out</p ></FRAME>";
  TagForm form = TagForm::Read(source, kClicked);
  EXPECT_EQ(Element(source, kClicked, form), source);
  form.name = "Q";
  form.attributes[1].name = "";
  // The nested pair keeps its name because the end tag is matched by depth. The double quote in
  // the last value forces single quotes there.
  EXPECT_EQ(Element(source, kClicked, form), "<Q A=\"1\" C=\"3\" D=\"4\" E='5\"'><p>in</p>out</Q></FRAME>");
  // The search for the end tag stops at the end of the frame, and in the next case at a tag that
  // does not scan.
  EXPECT_EQ(Element("<p>a</FRAME></p>", kClicked, {"Q"}), "<Q>a</FRAME></p>");
  EXPECT_EQ(Element("<p>a<b c></p>", kClicked, {"Q"}), "<Q>a<b c></p>");
  EXPECT_EQ(Element("<p>a</p>", kClicked, {"P"}), "<p>a</p>");
  EXPECT_EQ(Element("<p>a</p>", kClicked, {"p"}), "<p>a</p>");
}

TEST(ElementMarkup, AnIllustrationNeedsAllItsFields) {
  // The range covers b, yet b stays: the tag goes in front of the selection.
  EXPECT_EQ(Edited("ab", WriteIllustration({1, 2}, {"p.g4", "0", "16"})),
            "a<graphic boardno = \"p.g4\" window = \"0,16\">b");
  for (const IllustrationForm& form : {IllustrationForm{"", "0", "0"}, {"p", "", "0"}, {"p", "0", ""}}) {
    EXPECT_EQ(Edited("ab", WriteIllustration({1, 2}, form)), kStays);
  }
}

}  // namespace
}  // namespace vorn::authoring
