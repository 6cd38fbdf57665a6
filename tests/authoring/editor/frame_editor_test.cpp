/*
 * Tests how the editor lays out a frame's source as lines with a tag column, and how keys, clicks
 * and selections change the text without harming the markup. Editor builds a small style sheet and
 * a width counted in characters, Shown turns the layout into short strings, and Press plays a
 * string of keys. Most tests place a caret by line and column, press keys and compare the buffer.
 * The last two cover random key runs and very large input.
 */
#include "authoring/editor/frame_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "lib/text.h"

namespace vorn::authoring {
namespace {

using testing::ElementsAre;

class Editing : public testing::Test {
 protected:
  // Lines hold so many characters.
  FrameEditor Editor(const std::string& source, size_t columns = 60) const {
    // Only these four names are known to the editor; other tags count as unknown, which shows in
    // their colour.
    auto sheet = std::make_shared<StyleSheet>();
    for (const char* name : {"FRAME", "P", "B", "HOTSPOT"}) EXPECT_TRUE(sheet->AddStyleRecord({.name = name}));
    FrameEditor editor(source, sheet, font_);
    // One pixel more than the characters need, so that a line of just that many still fits.
    // Courier gives every character the same width, which makes the column count exact.
    editor.SetWidth(font_.Width(std::string(columns, 'x')) + 1);
    return editor;
  }

  // Each line as "tag|text", with '$' for the line-end mark.
  static std::vector<std::string> Shown(const FrameEditor& editor) {
    std::vector<std::string> lines;
    for (const ViewLine& line : editor.Lines()) {
      lines.push_back((line.tag ? line.tag->label : "") + "|" + ReplaceAll(line.text, "\xAB", "$"));
    }
    return lines;
  }

  // Capitals stand for keys, and '*' for the Insert key. Everything else is typed.
  static void Press(FrameEditor& editor, std::string_view keys) {
    // A letter's place is cast straight to EditKey, so the order has to follow that enumeration: B
    // is key 0, X is key 1. A new key must be added at the matching place.
    constexpr std::string_view kKeys = "BXLRUDHE";
    // Starts afresh with each call, so a '*' reaches only to the end of its own string.
    InsertMode mode = InsertMode::Insert;
    for (const char key : keys) {
      if (key == '*') {
        mode = InsertMode::Overstrike;
      } else if (kKeys.find(key) != std::string_view::npos) {
        editor.Press(static_cast<EditKey>(kKeys.find(key)));
      } else {
        editor.Type(key, mode);
      }
    }
  }

 private:
  const Font font_{{.face = Face::Courier, .height = 15}};
};

TEST_F(Editing, MarkupLeavesTheTextForTheTagColumn) {
  const FrameEditor editor = Editor(
      "<frame label=a>top\r\n<P>one\t<!-- unseen -->two\n &amp;<B>b</B> x<?if test=1>a < b\r\n"
      "<?set markupst='['>[I><B>[/I><P ALIGN>[P ALIGN>[/FRAME>behind");
  // Attributes shorten to "...", and the comment drops out of the text. A '<' before a blank stays
  // text. After the set instruction only '[' opens markup, so <B> becomes text, and so does a tag
  // with an attribute that has no value. What follows the end of the frame is left out.
  EXPECT_THAT(Shown(editor),
              ElementsAre("<FRAME...>|top$", "<P>|one\xACtwo &amp;", "<B>|b", "</B>|", "<?IF...>| x", "|a < b$",
                          "<?SET...>|", "<I>|<B>", "</I>|", "|<P ALIGN>[P ALIGN>", "</FRAME>|"));
}

TEST_F(Editing, TagsAreIndentedByDepthAndColouredByKind) {
  std::vector<std::string> tags;
  const FrameEditor editor = Editor("<FRAME><P><HOTSPOT><ODD></ODD></HOTSPOT></HOTSPOT></P></FRAME>");
  for (const ViewLine& line : editor.Lines()) tags.push_back(Format("%d/%d", line.tag->depth, line.tag->color));
  // ODD is not in the sheet and gets colour 1, and so does the second </HOTSPOT>, whose start tag
  // is already closed. ODD stands inside three other elements but is shown at depth 3, not 4.
  EXPECT_THAT(tags, ElementsAre("1/0", "2/0", "3/3", "3/1", "3/1", "3/3", "2/1", "2/0", "1/1"));
}

TEST_F(Editing, LinesBreakBehindBlanksAndNoCharacterIsOutOfReach) {
  // Lines break behind the last blank that fits. A word without blanks takes along the character
  // that crosses the edge: nine letters at a width of 8, and one at a width of 0.
  EXPECT_THAT(Shown(Editor("<P>one two three abcdefghijklmn", 8)),
              ElementsAre("<P>|one two ", "|three ", "|abcdefghi", "|jklmn"));
  // The empty last line gives the caret a place behind the b.
  EXPECT_THAT(Shown(Editor("<P>ab", 0)), ElementsAre("<P>|a", "|b", "|"));
  // Without its end the comment is taken as text, and the tag on the next line is still found.
  EXPECT_THAT(Shown(Editor("a<!-- open\r\n</FRAME>")), ElementsAre("|a<!-- open$", "</FRAME>|"));
}

TEST_F(Editing, KeysChangeTheTextAtTheCaret) {
  struct Case {
    std::string before;
    Cell click;
    std::string keys;
    std::string after;
  };
  // The click is a line and a column, and a column past the end means the end. At a width of 8,
  // "one two three" wraps before "three", so two Backspaces at {1, 0} cross that break and take
  // the blank and the o, leaving "one twthree". A real line end in front of the caret is not
  // removed that way.
  const Case cases[] = {
      {"<P>ac</P>", {0, 1}, "b", "<P>abc</P>"},
      {"<P>a</P>", {0, 9}, "b\rc\r\rd", "<P>ab\r\nc\r\n\r\nd</P>"},
      {"<P></P>", {0, 0}, "abB", "<P>a</P>"},
      {"<P>a</P><P>b", {1, 0}, "x", "<P>a</P>x<P>b"},
      {"a<B>b</B>", {0, 1}, "\rXx", "a\r\nx<B>b</B>"},
      {"a</FRAME>", {0, 1}, "\rb", "a\r\nb</FRAME>"},
      {"a\r\n</FRAME>", {1, 0}, "x", "a\r\n</FRAME>"},
      // Overstriking stops at markup, and a line end is one character.
      {"<P>abc</P>", {0, 1}, "*xyz", "<P>axyz</P>"},
      {"a\r\nb", {0, 1}, "*x", "axb"},
      {"abc", {0, 1}, "*\r", "a\r\nc"},
      {"a\r\nb", {0, 9}, "X", "ab"},
      {"a\r\nb", {1, 0}, "B", "a\r\nb"},
      {"<B>ab</B>c", {0, 1}, "BBXXX", "<B></B>c"},
      {"a<!-- c -->\nb", {0, 2}, "BB", "<!-- c -->\n"},
      {"<P>one two three</P>", {1, 0}, "BB", "<P>one twthree</P>"},
      {"<P>one</P>", {0, 3}, " two thrBBBB!", "<P>one two!</P>"},
      // The arrows pass over markup and whole line ends.
      {"a\r\n<B>b</B>c", {0, 0}, "RR1RRR2", "a\r\n<B>1b</B>2c"},
      {"a\r\n<B>b</B>c", {3, 0}, "LLLL1LLL2", "2a1\r\n<B>b</B>c"},
      {"abc\r\nd\r\nefg\r\n</FRAME>", {0, 2}, "D1DDDR2UUUUH3E4", "3abc4\r\nd1\r\nefg2\r\n</FRAME>"},
  };
  for (const auto& [before, click, keys, after] : cases) {
    FrameEditor editor = Editor(before, 8);
    editor.PlaceEditCaret(click);
    Press(editor, keys);
    EXPECT_EQ(editor.Buffer().Text(), after) << keys;
  }
}

TEST_F(Editing, SelectsTextWithTheRightButtonAndMarkupInTheTagColumn) {
  FrameEditor editor = Editor("<P>one\r\n<B>two</B><BR>three<?exit></P></FRAME>");
  const EditBuffer& buffer = editor.Buffer();
  editor.PlaceEditCaret({1, 2});
  // The first argument stays fixed and the cell is the moving end. That end is the insertion point
  // afterwards, so Left below stretches the selection by one character.
  editor.SelectTo(*buffer.InsertionPoint(), {0, 1});
  EXPECT_EQ(buffer.SelectedText(), "ne\r\n<B>tw");
  Press(editor, "L");
  EXPECT_EQ(buffer.SelectedText(), "one\r\n<B>tw");
  // Starts from the moving end, now in front of "one". Column 50 is past the line, so the
  // selection takes in the line end.
  editor.SelectTo(*buffer.InsertionPoint(), {0, 50});
  EXPECT_EQ(buffer.SelectedText(), "one\r\n");

  const std::tuple<size_t, TagExtent, std::string> cases[] = {
      {1, TagExtent::Element, "<B>two</B>"}, {1, TagExtent::Tag, "<B>"},         {2, TagExtent::Element, "</B>"},
      {3, TagExtent::Element, "<BR>three"},  {4, TagExtent::Element, "<?exit>"}, {9, TagExtent::Element, ""},
  };
  for (const auto& [line, extent, selected] : cases) {
    editor.SelectTag(line, extent);
    EXPECT_EQ(buffer.SelectedText(), selected);
  }
  // With no caret in the text, typing and deleting must leave the frame unmodified.
  Press(editor, "xX");
  EXPECT_FALSE(buffer.FrameModified());
}

TEST_F(Editing, NoRunOfKeysDamagesMarkupOrSplitsALineEnd) {
  const std::vector<std::string> markup = {"<FRAME>", "<P N='1'>", "<!-- c -->", "<B>",
                                           "</B>",    "<?exit>",   "</P>",       "</FRAME>"};
  // The fixed seed repeats the same runs, so that a failure can be reproduced.
  std::mt19937 random(1);
  for (int run = 0; run < 200; ++run) {
    std::string source;
    for (const std::string& item : markup)
      source += item + std::array{"", "word", "\r\n", "a few words\r\nmore "}[random() % 4];
    FrameEditor editor = Editor(source, 6);
    for (int step = 0; step < 100; ++step) {
      constexpr std::string_view kKeys = "BBXXLRUDHEa \r";
      if (step % 10 == 0) editor.PlaceEditCaret({random() % editor.Lines().size(), random() % 8});
      // Lines up to 19 may lie past the end of the text, which the selection has to bear.
      if (step % 25 == 1 && editor.Caret())
        editor.SelectTo(*editor.Buffer().InsertionPoint(), {random() % 20, random() % 8});
      Press(editor, std::string(random() % 2, '*') + kKeys[random() % kKeys.size()]);
    }
    // Whole line ends go first, then every piece of markup, which must still be there unchanged.
    // Any '<', '>', '\r' or '\n' left over then comes from a broken tag or a split line end.
    std::string rest = ReplaceAll(editor.Buffer().Text(), "\r\n", "");
    for (const std::string& item : markup) {
      ASSERT_THAT(rest, testing::HasSubstr(item));
      rest = ReplaceAll(rest, item, "");
    }
    ASSERT_EQ(rest.find_first_of("<>\r\n"), std::string::npos) << editor.Buffer().Text();
  }
}

// A scan to the end from each line, or from each item, would take many minutes.
TEST_F(Editing, LaysOutAnEndlessWordAndUnclosedMarkupInOnePass) {
  constexpr size_t kSize = 2'000'000;
  // One word without a blank, and two kinds of markup that open again and again but do not close.
  // They are shown as text, so the characters on the lines must add up to the size of the source.
  for (const std::string_view piece : {"x", "</a ", "<! "}) {
    std::string source;
    while (source.size() < kSize) source += piece;
    const FrameEditor editor = Editor(source);
    size_t shown = 0;
    for (const ViewLine& line : editor.Lines()) shown += line.text.size();
    EXPECT_EQ(shown, source.size()) << piece;
  }
}

}  // namespace
}  // namespace vorn::authoring
