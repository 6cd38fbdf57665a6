/*
 * Tests the revisable mode on documents on disk: entering it, changing the frame's text, and
 * saving or dropping the edit when the mode settles. Typing changes only the editor's buffer;
 * SettleFrame asks about a modified frame and has rewrite put it into the document. The clipboard,
 * file and frame-break commands work on the same buffer, and most of them are run through
 * mode.Edit.
 */
#include "authoring/editor/revisable_mode.h"

#include "authoring/editor/edit_commands.h"
#include "lib/text.h"
#include "tests/authoring/rewrite/desk.h"

namespace vorn::authoring {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Revising : public Desk {
 protected:
  EditBuffer& Buffer() { return mode.Editor().Buffer(); }
  void Enter() { ASSERT_TRUE(mode.OpenRevisableEditor(font)); }
  // Takes the first place where the text occurs, and relies on it being there.
  void Select(std::string_view text) {
    Buffer().Select(Buffer().Text().find(text), Buffer().Text().find(text) + text.size());
  }
  // Column 0 is the start of the line's text, behind the tag that stands in the tag column.
  void TypeOnLine(size_t line, std::string_view text) {
    mode.Editor().PlaceEditCaret({line, 0});
    for (const char character : text) mode.Editor().Type(character, InsertMode::Insert);
  }

  const Font font{{.face = Face::Courier, .height = 15}};
  RevisableMode mode{host, viewing, rewrite};
};

TEST_F(Revising, ReplacesEvenTheOnlyFrameAndKeepsTabsAndMarksApart) {
  Open(kHead + kOne + kTail);
  Enter();
  // Nothing has been changed yet, so settling succeeds without a question.
  EXPECT_TRUE(mode.SettleFrame());
  EXPECT_THAT(boxes.Take(), IsEmpty());

  // The editor shows a tab as the character \xAC. A typed \xAC must still be saved as itself and
  // not turn into a tab.
  TypeOnLine(1, "\t\xAC");
  EXPECT_FALSE(rewrite.DocumentModified());
  EXPECT_TRUE(mode.SettleFrame());
  EXPECT_EQ(Read(kPath), ReplaceAll(kHead + kOne + kTail, "<P>", "<P>\t\xAC"));
  EXPECT_THAT(boxes.Take(), ElementsAre("Frame has been modified.\nSave changes?"));
}

TEST_F(Revising, KeepsTheEditWhenItCannotBeSaved) {
  Enter();
  TypeOnLine(1, "hours of work");
  {
    const test::FullDisk disk;
    EXPECT_FALSE(mode.SettleFrame());
  }
  EXPECT_EQ(Read(kPath), kManual);
  // The failed save left the editor open with its text, so settling again writes the same edit.
  EXPECT_TRUE(mode.SettleFrame());
  EXPECT_EQ(Read(kPath), ReplaceAll(kManual, "<P>", "<P>hours of work"));
}

TEST_F(Revising, AnEditCommandBacksUpButWritesNothing) {
  Enter();
  Select("tab");
  mode.Edit([](EditBuffer& buffer) { CopyOrCutSelection(buffer, {.toClipboard = true}); });
  EXPECT_FALSE(Buffer().SelectionEnd());
  EXPECT_FALSE(rewrite.DocumentModified());
  // The copied "tab" goes in beside the original. Cutting "<P>a\t" then leaves "tabtab", which is
  // the old text with "tab" in place of what was cut.
  mode.Edit([&](EditBuffer& buffer) { PasteClipboardAtCaret(boxes, buffer); });
  Select("<P>a\t");
  mode.Edit([](EditBuffer& buffer) { CopyOrCutSelection(buffer, {.remove = true, .toClipboard = true}); });
  EXPECT_EQ(Buffer().Text(), ReplaceAll(kOne, "<P>a\t", "tab"));

  // No drops the edit and leaves the file as it was, but the edit commands had already made the
  // backup, so the document counts as modified.
  boxes.answers = {Answer::No};
  EXPECT_TRUE(mode.SettleFrame());
  EXPECT_EQ(Read(kPath), kManual);
  EXPECT_EQ(Read(kBackup), kManual);
  EXPECT_TRUE(rewrite.DocumentModified());
}

TEST_F(Revising, TextGoesToAFileOnlyOnceItIsWrittenAndComesBackAtAnySize) {
  Enter();
  Select("a\ttab, \xAC");
  {
    // Room for 3 bytes is less than the selection needs. The write breaks off, and the text must
    // not be cut.
    const test::FullDisk disk(3);
    CutSelectionToFile(host, Buffer(), "part.txt");
  }
  EXPECT_EQ(Buffer().Text(), kOne);
  CutSelectionToFile(host, Buffer(), "part.txt");
  EXPECT_EQ(Read("part.txt"), "a\ttab, \xAC");

  const std::string large(100000, 'x');
  Write("large.txt", large);
  // The length has to be given, as the string would otherwise end at the first zero byte.
  Write("picture.bmp", std::string("BM\0\0", 4));
  for (const char* name : {"part.txt", "picture.bmp", "missing.txt", "large.txt"})
    PasteFileAtCaret(host, Buffer(), name);
  // Only the two text files went in, one after the other. The picture and the missing file each
  // gave a box instead.
  EXPECT_TRUE(Buffer().Text() == ReplaceAll(kOne, "\xAC", "\xAC" + large));
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("cannot be written"), HasSubstr("Only text"), "F0004"));
}

TEST_F(Revising, AFrameBreakSplitsTheFrame) {
  viewing.ShowFrame(2);
  Enter();
  Select("ird");
  mode.Edit([](EditBuffer& buffer) { InsertFrameBreak(buffer, 2); });
  EXPECT_TRUE(mode.SettleFrame());
  // The frame ends in front of the selection, and the rest becomes a new frame. Index 2 is the
  // third frame, so the new one is labelled as the fourth, and the view stays on the first half.
  EXPECT_EQ(Read(kPath), ReplaceAll(kManual, "third", "th\r\n</FRAME>\r\n\r\n<FRAME LABEL=\"FRAME_4\">ird"));
  EXPECT_EQ(viewing.FrameCaption(), "three  [3 of 4]");
}

TEST_F(Revising, RefusesALargeFrameAndAReadOnlyDocument) {
  // The two tags take 7 + 8 = 15 characters, so the blanks fill the frame up to the exact size.
  // 64000 is refused and 63999 is the largest that opens.
  const auto frameOf = [](size_t size) { return "<FRAME>" + std::string(size - 15, ' ') + "</FRAME>"; };
  Open(kHead + frameOf(64000) + frameOf(63999) + kTail);
  EXPECT_FALSE(mode.OpenRevisableEditor(font));
  viewing.ShowFrame(1);
  EXPECT_TRUE(mode.OpenRevisableEditor(font));
  mode.Close();
  MakeReadOnly(kPath);
  EXPECT_FALSE(mode.OpenRevisableEditor(font));
  EXPECT_THAT(boxes.Take(), ElementsAre("F0010", "File is marked READ_ONLY"));
}

}  // namespace
}  // namespace vorn::authoring
