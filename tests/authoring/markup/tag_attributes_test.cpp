/*
 * Checks how attribute lists are written into tags: quoting and limits first, then the property
 * forms of FRAME and FILE tags, then the panel settings. The tests compare a writer's text with an
 * expected string, or scan it again and compare the values. The property and panel writers get the
 * old tag along with the new settings, since the attributes already there decide what is kept and
 * where.
 */
#include <gmock/gmock.h>

#include "authoring/markup/panel_attributes.h"
#include "authoring/markup/properties.h"
#include "authoring/markup/tag_writer.h"
#include "lib/markup/markup_scanner.h"
#include "tests/authoring/markup/written.h"
#include "tests/support/test_host.h"

namespace vorn::authoring {
namespace {

using reader::kDefaultPanel;
using reader::PanelSettings;
using reader::PanelSide;
using testing::HasSubstr;

TagRecord Tag(std::string_view text) { return MarkupScanner(text).ParseStartTag(0); }

std::string OneAttribute(const std::string& value, const AttributeForm& form) {
  return Written(WriteAttributes(std::vector<AttributeSlot>{{"A", value}}, form));
}

TEST(TagWriter, EveryValueScansBackOrIsRefused) {
  std::vector<std::string> values = {""};
  // The list grows while it is walked: each value shorter than five characters gets six
  // successors, one per character. That makes 1 + 6 + 36 + 216 + 1296 + 7776 = 9331 strings. It is
  // indexed because push_back may move the elements.
  for (size_t i = 0; values[i].size() < 5; ++i) {
    for (const char c : std::string_view("a'\"=> ")) values.push_back(values[i] + c);
  }
  for (const AttributeForm& form : {kOnOwnLine, kSpacedOut}) {
    for (const std::string& value : values) {
      // B stands between two copies of the value to show one that runs into its neighbour. The
      // quotes put behind the tag would be caught by a value that stays open.
      const std::vector<AttributeSlot> attributes = {{"A", value}, {"B", "next"}, {"C", value}};
      if (const Result<std::string> tag = WriteTag("<T", attributes, form)) {
        ASSERT_EQ(Tag(*tag + "it's \"text\"").slots, attributes) << *tag;
      } else {
        ASSERT_THAT(value, testing::AllOf(HasSubstr("'"), HasSubstr("\"")));
      }
    }
  }
}

TEST(TagWriter, ChangesTheQuoteOnlyWhereItMustAndRefusesWhatNoTagHolds) {
  EXPECT_EQ(OneAttribute("say \"x\"", kOnOneLine), " A='say \"x\"'");
  EXPECT_EQ(OneAttribute("it's = 5", kOnOneLine), " A=\"it's = 5\"");
  EXPECT_EQ(OneAttribute("3\" pipe", kSpacedOut), " A = '3\" pipe'");
  // Both kinds of quote in one value are accepted here, but with a > added the next case is
  // refused.
  EXPECT_EQ(OneAttribute("it's 3\"", kSpacedOut), " A = 'it's 3\"'");
  EXPECT_THAT(OneAttribute("it's > 3\"", kSpacedOut), HasSubstr("both kinds of quotation mark"));
  // 240 characters plus the space, A, = and two quotes make 245.
  EXPECT_EQ(OneAttribute(std::string(240, 'x'), kOnOneLine).size(), 245U);
  EXPECT_THAT(OneAttribute(std::string(241, 'x'), kOnOneLine), HasSubstr("no longer than 240"));
  EXPECT_THAT(OneAttribute("two\r\nlines", kOnOneLine), HasSubstr("line break"));
  EXPECT_TRUE(WriteAttributes(std::vector<AttributeSlot>(15, {"A", ""}), kOnOneLine));
  EXPECT_FALSE(WriteAttributes(std::vector<AttributeSlot>(16, {"A", ""}), kOnOneLine));
}

TEST(Properties, FrameAttributesKeepTheirPlacesAndNewOnesFollow) {
  const std::pair<std::string_view, std::string_view> unchanged[] = {
      {"<FRAME>", ""},
      {"<FRAME showno=n next=b label=a>", "\r\n SHOWNO='NSHOWNO'\r\n NEXT='b'\r\n LABEL='a'"},
      {"<FRAME SHOWNO=yes HIDEMENU=no>", "\r\n SHOWNO='YSHOWNO'\r\n HIDEMENU='NHIDMNU'"},
      {"<FRAME DOMAIN=d BOOKMARK=b PARTLIST=p STYLE='C:\\A.STY'>", "\r\n STYLE='C:/A.STY'"},
  };
  for (const auto& [tag, attributes] : unchanged) {
    EXPECT_EQ(Written(WriteFrameTag(Tag(tag), FrameProperties::Read(Tag(tag)))), attributes);
  }
  // LOC is not one of the form's fields, so it stays in front and the new attributes follow.
  EXPECT_EQ(Written(WriteFrameTag(Tag("<FRAME LOC=T>"), {"l", "t", "s", false, true})),
            "\r\n LOC='T'\r\n LABEL='l'\r\n TITLE='t'\r\n STYLE='s'\r\n SHOWNO='NSHOWNO'\r\n HIDEMENU='YHIDMNU'");
  EXPECT_EQ(Written(WriteFrameTag(Tag("<FRAME LABEL=l TITLE=t STYLE=s>"), {.title = "new"})), "\r\n TITLE='new'");
}

TEST(Properties, FileAttributesComeBackReversed) {
  // The order turns round on writing. Of two HELP attributes the later one counts, a BOOKMARK of
  // DEFAULT is dropped, and a missing STYLE becomes the default sheet in the program's folder.
  const std::pair<std::string_view, std::string_view> unchanged[] = {
      {"<FILE TITLE=t STYLE=s HIDE=Y>", "\r\n HIDE='Y'\r\n STYLE='s'\r\n TITLE='t'"},
      {"<FILE BOOKMARK=DEFAULT PARTLIST=Pl>", "\r\n PARTLIST='Pl'\r\n STYLE='c:/vorn/styles/default.sty'"},
      {"<FILE STYLE=s HELP=old BOOKMARK=Bm HELP=new>", "\r\n HELP='new'\r\n BOOKMARK='Bm'\r\n STYLE='s'"},
  };
  for (const auto& [tag, attributes] : unchanged) {
    EXPECT_EQ(Written(WriteFileTag(Tag(tag), FileProperties::Read(Tag(tag), "C:\\VORN"))), attributes);
  }
  EXPECT_EQ(Written(WriteFileTag(Tag("<FILE>"), {"t", "s", "d"})), "\r\n STYLE='s'\r\n DOMAIN='d'\r\n TITLE='t'");
}

TEST(PanelAttributes, OnlyDeparturesAreWritten) {
  // Attributes that match the default go, but HIDE=y turns into NHIDEPNL. A new depth brings LOC
  // with it, and a move to the top brings DEPTH, while one to the left does not.
  const struct {
    std::string_view tag;
    PanelSettings wanted;
    std::string_view attributes;
  } cases[] = {
      {"<FILE WT='42' TITLE=t LOC=R HIDE=y>", {}, " HIDE='NHIDEPNL' TITLE='t'"},
      {"<FILE>", {.location = PanelSide::Left}, " LOC='LFT'"},
      {"<FILE>", {.depth = 2}, " LOC='RGT' DEPTH='2'"},
      {"<FILE>", {.location = PanelSide::Top}, " LOC='TOP' DEPTH='1'"},
      {"<FILE YOFS=9>",
       {true, -1, 2, 3, 4, 5, 6, 21, PanelSide::Bottom},
       " YOFS='2' HIDE='YHIDEPNL' LOC='BTM' HGAP='5' VGAP='6' DEPTH='21' HT='4' WT='3' XOFS='-1'"},
  };
  for (const auto& [tag, wanted, attributes] : cases) {
    EXPECT_EQ(Written(WritePanelAttributes(Tag(tag), wanted, kDefaultPanel)), attributes);
  }
}

TEST(PanelAttributes, EverySideAndDepthReadsBackOverEveryOther) {
  std::vector<PanelSettings> panels;
  // Four sides by three depths give 12 panels, and so 144 pairs of inherited and wanted settings.
  for (const PanelSide side : {PanelSide::Top, PanelSide::Bottom, PanelSide::Left, PanelSide::Right}) {
    for (const int depth : {1, 5, 11}) panels.push_back({.hidden = depth == 5, .depth = depth, .location = side});
  }
  test::ScriptedBoxes boxes;
  for (const PanelSettings& inherited : panels) {
    for (const PanelSettings& wanted : panels) {
      // The old tag has a side and a depth of its own. Left in place where wanted equals
      // inherited, they would be read as the settings.
      const std::string tag = "<FRAME" + *WritePanelAttributes(Tag("<FRAME LOC=B DEPTH=7>"), wanted, inherited) + ">";
      EXPECT_EQ(reader::ReadPanelAttributes(Tag(tag), inherited, boxes), wanted) << tag;
    }
  }
}

TEST(PanelAttributes, FieldsHoldUnsignedNumbers) {
  // Text that is no unsigned number counts as 0 and not as a failure, while 32768 is refused.
  for (const std::string_view none : {"", "x", "-3", "4x"}) EXPECT_EQ(*ReadPanelNumber(none), 0) << none;
  EXPECT_EQ(*ReadPanelNumber(" 32767 "), 32767);
  EXPECT_FALSE(ReadPanelNumber("32768"));
}

}  // namespace
}  // namespace vorn::authoring
