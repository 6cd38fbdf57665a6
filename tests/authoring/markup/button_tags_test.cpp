/*
 * Checks how button tags are written into a frame's text and how the button editor keeps its
 * slots. The writing tests hand over a wanted and an inherited set, apply the one edit that comes
 * back and compare the whole text, so a change outside the tags shows up too. One test joins both
 * sides: the editor's buttons are written, then read back over the same defaults, and have to come
 * out equal.
 */
#include "authoring/markup/button_tags.h"

#include <gmock/gmock.h>

#include "authoring/markup/button_editor.h"
#include "tests/authoring/markup/written.h"
#include "tests/support/test_host.h"

namespace vorn::authoring {
namespace {

using reader::ButtonRecord;
using reader::ButtonSet;
using reader::ButtonType;

ButtonRecord Button(const std::string& label) { return {.shown = true, .label = label, .type = ButtonType::GoToFrame}; }

// The frame that starts the text ends where a second one starts.
std::string Rewritten(const std::string& text, const ButtonSet& wanted, const ButtonSet& inherited = {}) {
  // The search starts at 1 to step over the frame's own tag. Without a second frame it gives npos,
  // so the end handed over lies beyond the text.
  const Result<TextEdit> edit = WriteButtonTags(text, {0, text.find("<FRAME", 1), 0}, wanted, inherited);
  return edit ? Edited(text, TextEdits{*edit}) : Refused(edit.Failure());
}

std::string Labels(const ButtonEditor& editor) {
  std::string labels;
  for (int slot = 0; slot < editor.Count(); ++slot) labels += editor.Buttons().slots[slot].label + ";";
  return labels;
}

TEST(ButtonTags, ReplaceTheOldOnesAndNothingElse) {
  const std::string tag = "<BUTTON POS='1' SHOW='YSHOW' LABEL='Go' TYPE='GOTOFRAME' BITMAP='NBITMAP'>\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"<FRAME>text</FRAME>", "<FRAME>\r\n" + tag + "text</FRAME>"},
      {"<FRAME>\r\n<BUTTON POS=1>\r\n\r\n<BUTTON POS=2>\r\n</FRAME>", "<FRAME>\r\n" + tag + "</FRAME>"},
      {"<FRAME><button pos=1></FRAME>", "<FRAME>\r\n" + tag + "</FRAME>"},
      {"<FRAME><P>a</P>\n<BUTTON POS=1>\nb<?exit></I><!-- <BUTTON> --><BUTTON POS=2>\r\n<P>c<BUTTON POS=3>d",
       "<FRAME><P>a</P>\n" + tag + "b<?exit></I><!-- <BUTTON> -->\r\n<P>cd"},
      {"<FRAME></FRAME><FRAME><BUTTON POS=1>", "<FRAME>\r\n" + tag + "</FRAME><FRAME><BUTTON POS=1>"},
  };
  const ButtonSet wanted = {{Button("Go")}, 1};
  for (const auto& [before, after] : cases) {
    EXPECT_EQ(Rewritten(before, wanted), after);
    // Writing over its own output must change nothing, or the text would drift with repeated
    // writing.
    EXPECT_EQ(Rewritten(after, wanted), after);
  }
  // Buttons that are all inherited need no tags, and the line break that came with them goes too.
  EXPECT_EQ(Rewritten(cases[0].second, wanted, wanted), cases[0].first);
}

TEST(ButtonTags, ButtonsThatMovedReadBackWithoutWhatTheirSlotsInherit) {
  test::TestHost test;
  const ButtonSet defaults = reader::InstallDefaultButtons(test.host);
  ButtonEditor editor(defaults);
  editor.Remove(0);
  editor.Modify(0, Button("Bob's = 1"));
  const std::string text = Rewritten("<FRAME>", editor.Buttons(), defaults);
  // Ten buttons are left, so slot 11, which the defaults fill, needs a tag that hides it. Without
  // one the inherited button would come back.
  EXPECT_THAT(text, testing::EndsWith("\r\n<BUTTON POS='11' SHOW='NSHOW' TYPE='' BITMAP='NBITMAP'>\r\n"));

  const ButtonSet read = reader::ReadButtonTags(test.host, text, 0, text.size(), defaults);
  for (int slot = 0; slot < editor.Count(); ++slot) EXPECT_EQ(read.slots[slot], editor.Buttons().slots[slot]) << slot;
  EXPECT_EQ(read.ShownCount(), 10);

  // It would come back with the type of the button that stood there.
  editor.Paste(2);
  EXPECT_EQ(Rewritten("<FRAME>", editor.Buttons(), defaults), "refused: Button 3 has an incomplete definition.");
}

TEST(ButtonEditor, CutsAndPastes) {
  ButtonEditor editor({{Button("a"), Button("b"), Button("c")}, 3});
  editor.Copy(Button("b"));
  EXPECT_FALSE(editor.Changed());
  editor.Remove(1);
  EXPECT_EQ(Labels(editor), "a;c;");
  EXPECT_EQ(editor.Buttons().slots[2], ButtonRecord{});

  editor.Paste(2);
  // The first paste used up the copied b, so this one inserts a shown button with no label.
  editor.Paste(0);
  EXPECT_EQ(Labels(editor), ";a;c;b;");
  EXPECT_TRUE(editor.Buttons().slots[0].shown);
  EXPECT_EQ(editor.FirstIncompleteButton(), 0);
  EXPECT_FALSE(editor.Modify(1, Button("")));

  while (editor.Paste(editor.Count())) {
  }
  // Four buttons and sixteen blanks make twenty, where Paste refuses and so ends the loop.
  EXPECT_EQ(Labels(editor), ";a;c;b;" + std::string(16, ';'));
}

}  // namespace
}  // namespace vorn::authoring
