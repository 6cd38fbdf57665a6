/*
 * Drives a reader window built with MakeAuthoring through commands, keys, mouse clicks and a DDE
 * poke, and checks the text on disk, the message boxes and the command lines of started programs.
 * Folio writes pump.kdx, opens it by a startup message and switches to the revisable mode, so a
 * test calls Start before it asks for Text or View. Boxes and command lines collect in the test
 * host, and boxes.Take empties its list, which lets one test check several stretches in turn.
 */
#include "authoring/authoring.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "lib/text.h"
#include "reader/window/dde_items.h"
#include "tests/authoring/rewrite/desk.h"
#include "tests/support/gui_test.h"

namespace vorn::authoring {
namespace {

using reader::Command;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Height of an editor line in pixels. Row and the page sums of the scrolling test rest on it, so
// it has to agree with the font the window uses.
constexpr int kLineHeight = 15;
constexpr char kQuestion[] = "Frame has been modified.\nSave changes?";

class Folio : public testing::Test, public test::TestHost {
 protected:
  void Start(const std::string& text) {
    Write("pump.kdx", text);
    window.resize(800, 600);
    window.show();
    window.StartupMessage("-userid1 !pump.kdx!", true);
    Do(Command::RevisableMode);
  }
  // Settling after the command lets its follow-up work finish before the next step looks at the
  // window.
  void Do(Command command) {
    window.RunCommand(command);
    test::Settle();
  }

  // Searches by dynamic_cast and gives back the first child of the wanted class, or null when
  // there is none. The tests use that null to tell that the editor is closed; View dereferences
  // the result unchecked and so needs the mode to be on.
  template <typename Window>
  Window* Find() const {
    for (QWidget* child : window.findChildren<QWidget*>()) {
      if (auto* found = dynamic_cast<Window*>(child)) return found;
    }
    return nullptr;
  }
  RevTextWindow* Text() const { return Find<RevTextWindow>(); }
  const EditorView& View() const { return Find<EditorWindows>()->View(); }
  // Aims at the middle of a line, one pixel from the left edge: row 1 gives y = 15 + 7 = 22.
  static QPoint Row(int row) { return {1, row * kLineHeight + kLineHeight / 2}; }
  void Click(QPoint point) const { QTest::mouseClick(Text(), Qt::LeftButton, {}, point); }

  reader::MainWindow window{host, MakeAuthoring};
};

TEST_F(Folio, KeysEditTheFrameAndNeverLeaveIt) {
  Start(kManual);
  // No click has set a caret yet, so these four keys are dropped. Together with the paste they
  // account for a single box, not one for each key.
  QTest::keyClicks(Text(), "lost");
  Do(Command::EditPaste);
  Click(Row(1));
  Do(Command::EditCut);
  // The '<' is refused with a box and the rest is typed, giving x, tab, y and a line end. Left
  // then steps back over the line end, Backspace takes the y, and Insert turns on overstriking,
  // which leaves "x\t\r\n" in front of the old text.
  QTest::keyClicks(Text(), "<x\ty\r");
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F1, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Insert}) {
    QTest::keyClick(Text(), key);
  }
  // These commands would leave or replace the frame. They bring up no box here, and the question
  // about saving comes only with ComposedMode.
  for (const Command command : {Command::NextFrame, Command::LastFrame, Command::Reload, Command::New}) Do(command);
  EXPECT_FALSE(window.MayBeDriven());
  Do(Command::ComposedMode);
  EXPECT_THAT(boxes.Take(),
              ElementsAre("You must select insertion point first.", "You must select a region of text first.",
                          "Cannot insert special character '<'", kQuestion));

  Do(Command::RevisableMode);
  // The caret lands in front of the x saved by the first session. As overstriking is still on, z
  // replaces it, and the file ends up with "z\t\r\n" and not "zx\t\r\n".
  Click(Row(1));
  QTest::keyClicks(Text(), "z");
  Do(Command::ComposedMode);
  EXPECT_EQ(Read("pump.kdx"), ReplaceAll(kManual, "<P>", "<P>z\t\r\n")) << "overstriking outlasts the mode";
  EXPECT_THAT(starts.commandLines, IsEmpty());
}

TEST_F(Folio, ExitFirstLeavesTheModeAndStopsWhenTheFrameCannotBeSaved) {
  Start(kManual);
  Click(Row(1));
  QTest::keyClicks(Text(), "work");
  {
    // The disk is full only inside this block, so the second Ctrl+X further down is able to save.
    const test::FullDisk disk;
    QTest::keyClick(Text(), Qt::Key_X, Qt::ControlModifier);
  }
  EXPECT_THAT(boxes.Take(), ElementsAre(kQuestion, HasSubstr("cannot be written")));
  // The next key press goes to this widget, so the test has to stop here if the failed save closed
  // the editor.
  ASSERT_TRUE(Text());

  // Yes saves the frame and ends the mode, No goes to the box about the configuration, and Cancel
  // to the one about the document. The saved frame therefore stays in the file although the mode
  // is gone.
  boxes.answers = {Answer::Yes, Answer::No, Answer::Cancel};
  QTest::keyClick(Text(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_THAT(boxes.Take(), ElementsAre(kQuestion, HasSubstr("configuration"), StartsWith("File <c:/pump.kdx>")));
  EXPECT_FALSE(Text());
  EXPECT_EQ(Read("pump.kdx"), ReplaceAll(kManual, "<P>", "<P>work"));
}

TEST_F(Folio, ARequestToCloseStartsNoExitUnderADialog) {
  Start(kManual);
  Click(Row(1));
  QTest::keyClicks(Text(), "work");
  // Nothing settles between this call and the command below, so the request can still be waiting
  // when the dialog opens. The typed text matters: an exit that did begin would show up as the
  // question about the modified frame.
  window.close();
  test::WhenDialogOpens([](QWidget& /*dialog*/) {});
  Do(Command::InsertTag);
  EXPECT_THAT(boxes.Take(), IsEmpty());
  EXPECT_TRUE(Text());
}

TEST_F(Folio, APasteSaysWhenItLosesCharacters) {
  Start(kManual);
  Click(Row(1));
  // The first text fits the editor's one-byte characters and has a question mark of its own, which
  // must not count as a loss. The second holds a sign that does not fit and turns into '?', so two
  // pastes give exactly one box.
  for (const char* text : {"5 \xc2\xb5m?", " \xe2\x89\xa5 4"}) {
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    Do(Command::EditPaste);
  }
  EXPECT_THAT(View().Editor().Buffer().Text(), HasSubstr("5 \xB5m? ? 4"));
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("pasted as '?'")));
}

TEST_F(Folio, AFailedEntryLeavesTheReadersKeys) {
  // The padding makes the frame too large for the editor, so the mode is refused with F0010. The
  // Right key must then still turn to the next frame, number 1 when counted from 0.
  Start(kHead + "<FRAME><!--" + std::string(64000, ' ') + "--></FRAME>" + kTwo + kTail);
  EXPECT_THAT(boxes.Take(), ElementsAre("F0010"));
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(window.State().viewing.CurrentFrame().number, 1);
}

TEST_F(Folio, TheEditorScrollsAndFollowsTheCaret) {
  std::string lines;
  for (int line = 0; line < 200; ++line) lines += "line\r\n";
  Start(kHead + "<FRAME>" + lines + "</FRAME>" + kTail);
  const int rows = Text()->height() / kLineHeight;
  const int page = (Text()->height() - 20) / kLineHeight;
  ASSERT_GT(rows, 31);

  const int strip = Text()->width() - 5;
  // These clicks hit the strip at the right edge. Together with LineDown they come to one page and
  // one line, and none of them may set a caret.
  Click({strip, Text()->height() - 5});
  Click({strip, Text()->height() - 20});
  Do(Command::LineDown);
  Click({strip, 20});
  Click({strip, 100});
  EXPECT_EQ(View().FirstLine(), page + 1);
  EXPECT_FALSE(View().Editor().Caret());

  // Puts the caret on the last whole row, so that Down moves it out of view and the window has to
  // follow by one line.
  Click(Row(rows - 1));
  QTest::keyClick(Text(), Qt::Key_Down);
  EXPECT_EQ(View().FirstLine(), page + 2);
  for (int turn = 0; turn < 10; ++turn) Do(Command::PageDown);
  // The 200 text lines and the line of the closing tag make 201, and scrolling stops once the last
  // of them is in view, however many pages are asked for.
  EXPECT_EQ(View().FirstLine(), 201 - rows);
  QTest::keyClicks(Text(), "x");
  EXPECT_EQ(View().FirstLine(), page + 1 + rows);
}

TEST_F(Folio, TheTagColumnExplainsWhatItCannotOpen) {
  Start(kHead + "<FRAME>\r\n<!-- note -->\r\n</FRAME>" + kTail);
  QTest::mouseDClick(Find<TagsWindow>(), Qt::LeftButton, {}, Row(0));
  // This row holds only a comment, which puts no tag in the column, so the click brings no box.
  QTest::mouseClick(Find<TagsWindow>(), Qt::LeftButton, {}, Row(1));
  QTest::mouseDClick(Find<TagsWindow>(), Qt::LeftButton, {}, Row(2));
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("FRAME PROPERTIES"), "You cannot edit this object"));
  EXPECT_EQ(View().Editor().Buffer().SelectedText(), "</FRAME>");
}

TEST_F(Folio, APokedStyleSheetReachesTheOpenTagEditorAndTheTagColumn) {
  Start(kManual);
  const std::string styles = Read("c:/vorn/styles/default.sty");
  Write("c:/vorn/styles/temp03z9.sty", ReplaceAll(styles, "CAUTION", "CAREFUL"));
  Click(Row(1));
  test::WhenDialogOpens([&](QWidget& dialog) {
    const auto lists = [&](const char* name) {
      return !dialog.findChild<QListWidget*>()->findItems(ToQt(name), Qt::MatchExactly).empty();
    };
    // Typed before the reload on purpose: the name must survive while the list under it is
    // replaced, since it is what gets inserted at the end.
    dialog.findChild<QLineEdit*>()->setText("CAREFUL");
    EXPECT_FALSE(lists("CAREFUL"));
    const DdeAnswer answer = reader::PokeItem(window, reader::DdeItemCode::ReloadStyle);
    EXPECT_TRUE(answer.positive);
    // The answer may carry work to be done after it, so the lists are compared only once that has
    // run.
    if (answer.sequel) answer.sequel();
    EXPECT_TRUE(lists("CAREFUL"));
    EXPECT_FALSE(lists("CAUTION"));
    test::Press(dialog, 1);
  });
  Do(Command::InsertTag);
  EXPECT_EQ(View().Editor().Buffer().Text(), ReplaceAll(kOne, "<P>", "<P><CAREFUL>"));
  // A name the style sheet lacks gets another colour, so the plain one shows that the tag column
  // uses the new sheet as well.
  EXPECT_EQ(View().Editor().Lines()[2].tag->color, kPlainTagColor);
}

TEST_F(Folio, CutToFileSparesTheDocumentItsBackupAndItsIndex) {
  Start(kManual);
  const std::string index = Read("pump.FRM");
  // The names differ from the real files partly in case, because DOS names that differ only in
  // case mean the same file.
  for (const char* name : {"PUMP.KDX", "pump.BKP", "pump.FRM", "pump.frm"}) {
    // The command needs a selection, so the tag is clicked again in each round.
    QTest::mouseClick(Find<TagsWindow>(), Qt::LeftButton, {}, Row(1));
    test::WhenDialogOpens([&](QWidget& dialog) {
      dialog.findChild<QLineEdit*>()->setText(ToQt(name));
      test::Press(dialog, 1);
    });
    Do(Command::CutToFile);
    EXPECT_THAT(boxes.Take(), Contains(HasSubstr("Choose another"))) << name;
  }
  EXPECT_EQ(Read("pump.kdx"), kManual);
  EXPECT_EQ(Read("pump.FRM"), index);
  EXPECT_EQ(View().Editor().Buffer().Text(), kOne);
}

TEST_F(Folio, EveryHelpCommandLeadsToAFrameOfTheGuide) {
  Start(kManual);
  // Has to come before ComposedMode, as it belongs to the revisable mode. With the six commands
  // below it makes the seven expected starts.
  Do(Command::EditHelp);
  Do(Command::ComposedMode);
  for (const Command command : {Command::AuthoringGuide, Command::DocumentHelp, Command::AuthoringHelp,
                                Command::ToolsHelp, Command::OptionsHelp, Command::MovementHelp}) {
    Do(command);
  }
  ASSERT_EQ(starts.commandLines.size(), 7U);
  reader::Viewing& viewing = window.State().viewing;
  for (const std::string& line : starts.commandLines) {
    ASSERT_THAT(line, StartsWith("folio -userid1 !C:/VORN/help/author.kdx"));
    // What follows the first '!' is a path, perhaps with another '!' and a label. "!a.kdx!TOP"
    // gives the path a.kdx and the label TOP, while "!a.kdx" leaves the label empty and skips the
    // comparison below.
    const std::string reference = line.substr(line.find('!') + 1);
    const std::string path = reference.substr(0, reference.find('!'));
    const std::string label = reference.find('!') == std::string::npos ? "" : reference.substr(reference.find('!') + 1);
    ASSERT_EQ(viewing.OpenDocument(path, label, 0, 0), Outcome::Done) << line;
    EXPECT_TRUE(label.empty() || EqualNoCase(viewing.CurrentFrame().tag.GetAttributeValue("LABEL").value_or(""), label))
        << line;
  }
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

}  // namespace
}  // namespace vorn::authoring
