/*
 * Runs the authoring dialogs on a document or an edit buffer and checks the markup they write, the
 * boxes they bring up and the programs they start. The dialogs are run by a blocking call, so a
 * test first leaves a handler with WhenDialogOpens and then opens the dialog; the handler fills in
 * controls by number and presses 1 to accept or 2 to cancel. The context hands the dialogs the
 * same viewing and rewrite objects that the test inspects afterwards.
 */
#include "authoring/dialogs/button_dialog.h"
#include "authoring/dialogs/hot_spot_dialog.h"
#include "authoring/dialogs/illustration_dialog.h"
#include "authoring/dialogs/panel_dialog.h"
#include "authoring/dialogs/parser_dialog.h"
#include "authoring/dialogs/property_dialogs.h"
#include "authoring/dialogs/tag_dialog.h"
#include "lib/text.h"
#include "platform/dos/program_start.h"
#include "tests/authoring/rewrite/desk.h"
#include "tests/support/gui_test.h"

namespace vorn::authoring {
namespace {

using test::Control;
using test::Press;
using test::WhenDialogOpens;
using testing::ElementsAre;
using testing::HasSubstr;

std::string TextOf(const QWidget& dialog, int id) { return Control<TextField>(dialog, id).Text(); }
void Enter(const QWidget& dialog, int id, std::string_view text) { Control<TextField>(dialog, id).SetText(text); }
bool IsChecked(const QWidget& dialog, int id) { return Control<QAbstractButton>(dialog, id).isChecked(); }

// Answers the next file dialog, and the frame list that may follow it with its first line.
void Pick(const std::string& path, bool thenFrame = false) {
  // Only leaves a handler, so it has to be called before the press that opens the file dialog. The
  // handler runs after this function has returned, which is why the path is captured by value.
  WhenDialogOpens([=](QWidget& fileDialog) {
    Enter(fileDialog, 3125, path);
    Press(fileDialog, 1);
    if (thenFrame) WhenDialogOpens([](QWidget& frames) { Press(frames, 1); });
  });
}

class Dialogs : public Desk {
 protected:
  reader::PanelState& Panel() { return viewing.Panel(); }

  FileDialog fileDialog{host};
  reader::ButtonSet buttonsShown;
  // The first callback copies the panel's buttons at the moment a dialog reports a change. This
  // lets a test see what was shown while the dialog was still open.
  DialogContext context{host, viewing, rewrite, fileDialog, [this] { buttonsShown = Panel().panelButtons; }, [] {}};
};

TEST_F(Dialogs, FramePropertiesKeepWhatWasTypedThroughANestedRewriteAndARefusal) {
  Open(kManual, 1);
  WhenDialogOpens([&](QWidget& dialog) {
    EXPECT_EQ(TextOf(dialog, 13053), "two");
    // Holds both kinds of quotation mark, so neither could enclose it in a tag and the dialog has
    // to refuse it.
    Enter(dialog, 13057, "it's > 3\"");
    Press(dialog, 13054);
    // Stands in for the panel dialog that the press of 13344 opens. Accepting it rewrites the
    // frame tag while the outer dialog is still open, and the fields typed there must outlive
    // that.
    WhenDialogOpens([](QWidget& panel) {
      Press(panel, 1829);
      Press(panel, 1);
    });
    Press(dialog, 13344);
    Press(dialog, 1);
    EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("quotation mark")));
    ASSERT_TRUE(dialog.isVisible());
    // With only an apostrophe in it the title can be written, enclosed in double quotation marks.
    Enter(dialog, 13057, "Bob's");
    Press(dialog, 1);
  });
  EditFrameProperties(nullptr, context);
  EXPECT_EQ(Read(kPath), ReplaceAll(kManual, "<frame label=two>",
                                    "<FRAME\r\n LABEL='two'\r\n LOC='LFT'\r\n TITLE=\"Bob's\"\r\n SHOWNO='NSHOWNO'>"));
  EXPECT_EQ(viewing.FrameCaption(), "Bob's");
  Settle(Answer::No);
  EXPECT_EQ(Read(kPath), kManual);
}

TEST_F(Dialogs, FilePropertiesCutNoLongValueAndStayWhenTheWriteFails) {
  // Long enough to show a field that cuts its value: all 200 characters must be in the written
  // tag.
  const std::string title(200, 't');
  Open(ReplaceAll(kManual, "Pump", title));
  Write("c:/lists/all.lst", "");
  WhenDialogOpens([&](QWidget& dialog) {
    Pick("/lists/all.lst");
    Press(dialog, 13092);
    // Choosing a list in another folder must not move the current directory, against which
    // relative names are resolved.
    EXPECT_TRUE(EqualNoCase(files.CurrentDirectory(), "c:/docs"));
    {
      // Full for the first attempt only. The dialog has to stay open with its values so that the
      // second press can write them.
      const test::FullDisk full;
      Press(dialog, 1);
    }
    EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("cannot be written")));
    ASSERT_TRUE(dialog.isVisible());
    Press(dialog, 1);
  });
  EditFileProperties(nullptr, context);
  EXPECT_EQ(Read(kPath), ReplaceAll(kManual, "<file TITLE=\"Pump\">",
                                    "<FILE\r\n TITLE='" + title +
                                        "'\r\n STYLE='c:/vorn/styles/default.sty'\r\n DOMAIN='/lists/all.lst'>"));
}

TEST_F(Dialogs, PanelEditorTurnsTheDepthAndKeepsWhatCannotBeTyped) {
  Open("<FILE><FRAME LOC=R DEPTH=2 XOFS='-3' HT=50></FRAME></FILE>");
  WhenDialogOpens([](QWidget& dialog) {
    Press(dialog, 1828);
    EXPECT_EQ(TextOf(dialog, 13325), "5");
    // Emptying the field does not remove the depth: the tag still gets DEPTH='5', the value shown
    // after the turn. The offset of -3 is carried over as it stood.
    Enter(dialog, 13325, "");
    Enter(dialog, 13333, "38");
    Press(dialog, 1);
  });
  EditPanel(nullptr, context, TagLevel::Frame);
  EXPECT_EQ(Read(kPath), "<FILE><FRAME XOFS='-3' DEPTH='5' LOC='TOP'></FRAME></FILE>");

  // The second round takes the panel attributes away again and must leave a bare tag.
  WhenDialogOpens([](QWidget& dialog) {
    Press(dialog, 13345);
    Press(dialog, 1);
  });
  EditPanel(nullptr, context, TagLevel::Frame);
  EXPECT_EQ(Read(kPath), "<FILE><FRAME></FRAME></FILE>");
}

TEST_F(Dialogs, ACancelledPanelEditStaysInForceButIsNotTakenForTheDocuments) {
  // Sets up the handler only; the dialog opens with the EditPanel call that follows each use.
  const auto hideThenPress = [](int id) {
    WhenDialogOpens([id](QWidget& dialog) {
      Press(dialog, 13094);
      Enter(dialog, 13334, "42");
      Press(dialog, id);
    });
  };
  hideThenPress(2);
  EditPanel(nullptr, context, TagLevel::File);
  // Cancelling leaves the changed panel in force on the screen, yet nothing was written and the
  // document stays unmodified.
  EXPECT_TRUE(Panel().filePanel.hidden && Panel().currentPanel.hidden);
  EXPECT_FALSE(rewrite.DocumentModified());

  hideThenPress(1);
  EditPanel(nullptr, context, TagLevel::Frame);
  EXPECT_TRUE(Panel().framePanel.hidden);
  // The file panel follows the document again after the accepted frame edit, and the document
  // never had the hidden panel. The cancelled values are thus not mistaken for its own.
  EXPECT_FALSE(Panel().filePanel.hidden);
}

// The document defines button 1; the frame hides it and adds a button 12 of its own. What is shown
// for the frame therefore differs from what the document level holds.
const std::string kWithButtons =
    "<FILE><BUTTON POS=1 LABEL=Go TYPE=GOTOFRAME><FRAME><BUTTON POS=1 SHOW=N><BUTTON POS=12 LABEL=Own></FRAME></FILE>";

TEST_F(Dialogs, ButtonEditorShowsEveryChangeAndCancelTakesThemBack) {
  Open(kWithButtons);
  const reader::ButtonSet before = Panel().panelButtons;
  WhenDialogOpens([&](QWidget& dialog) {
    auto& list = Control<ListBox>(dialog, 13024);
    EXPECT_EQ(list.count(), 12);
    Enter(dialog, 13025, "");
    Press(dialog, 13026);
    // The label was emptied, so leaving the entry asks first. No keeps the selection at 0, and Yes
    // lets the next press go on to button 2.
    boxes.answers = {Answer::No, Answer::Yes};
    list.Select(3);
    EXPECT_EQ(list.Selection(), 0U);
    Press(dialog, 13037);
    EXPECT_EQ(TextOf(dialog, 13027), "2");
    Press(dialog, 13340);
    Press(dialog, 13341);
    EXPECT_THAT(boxes.Take(), ElementsAre("Incomplete Button Definition", "Entry changed, Cancel It?",
                                          "Entry changed, Cancel It?", "Button 2 has an incomplete definition."));
    // One more than the 12 positions in the list: the added button is shown at once, before
    // anything is accepted.
    EXPECT_EQ(buttonsShown.count, 13);

    // One cut more than there are buttons, so the last one falls on an empty set and must do no
    // harm.
    for (int cuts = 0; cuts < 14; ++cuts) Press(dialog, 13339);
    EXPECT_EQ(buttonsShown, reader::ButtonSet{});
    Press(dialog, 13342);
    EXPECT_EQ(buttonsShown, Panel().defaultButtons);
    Press(dialog, 2);
  });
  EditButtons(nullptr, context, TagLevel::Frame);
  EXPECT_EQ(buttonsShown, before);

  // Accepting without a change must neither alter the shown buttons nor write the document.
  WhenDialogOpens([](QWidget& dialog) { Press(dialog, 1); });
  EditButtons(nullptr, context, TagLevel::File);
  EXPECT_EQ(buttonsShown, before);
  EXPECT_FALSE(rewrite.DocumentModified());
}

TEST_F(Dialogs, ButtonEditorWritesTheDocumentsButtonsWithoutTheFrames) {
  Open(kWithButtons);
  Write("c:/docs/b.kdx", kManual);
  WhenDialogOpens([](QWidget& dialog) {
    Enter(dialog, 13025, "&Go");
    Press(dialog, 13347);
    Press(dialog, 13026);
    // Selects the eleventh entry; the next press moves on to the twelfth, which the frame also
    // defines.
    Control<ListBox>(dialog, 13024).Select(10);
    Press(dialog, 13341);
    Enter(dialog, 13025, "New");
    Press(dialog, 13040);
    Pick("b.kdx", true);
    Press(dialog, 13029);
    Press(dialog, 13026);
    Press(dialog, 1);
  });
  EditButtons(nullptr, context, TagLevel::File);
  EXPECT_EQ(Read(kPath),
            "<FILE>\r\n<BUTTON POS='1' SHOW='YSHOW' LABEL='&Go' TYPE='GOTOFRAME' LINK='!C:/VORN/help/reader.kdx' "
            "BITMAP='NBITMAP'>\r\n"
            "\r\n<BUTTON POS='12' SHOW='YSHOW' LABEL='New' TYPE='FRAME' LINK='!/docs/b.kdx!ONE' BITMAP='NBITMAP'>\r\n" +
                kWithButtons.substr(kWithButtons.find("<FRAME>")));
  // The new button 12 went into the document, but the frame's own one still covers it. Slots count
  // from 0, so button 12 is slot 11.
  EXPECT_EQ(buttonsShown.slots[11].label, "Own");
  EXPECT_EQ(files.OpenProfile("c:/vorn/etc/vorn.ini").Get("Buttons", "Positions"), "NOTFIXED");
}

// The starter splits a program's text at blanks, so a chosen name is written as it reads one.
TEST_F(Dialogs, AChosenProgramIsStoredAsTheStarterReadsIt) {
  Open(kWithButtons);
  Write("c:/tools/my tool.sh", "");
  std::string shown;
  WhenDialogOpens([&](QWidget& dialog) {
    Control<ListBox>(dialog, 13024).Select(10);
    Enter(dialog, 13025, "Run");
    Press(dialog, 13046);
    Pick("/tools/my tool.sh");
    Press(dialog, 13029);
    shown = TextOf(dialog, 13081);
    Press(dialog, 13026);
    Press(dialog, 1);
  });
  EditButtons(nullptr, context, TagLevel::File);
  // Must come back as a single word. Stored without protection, the blank would split it into
  // /tools/my and tool.sh.
  EXPECT_THAT(SplitCommandLine(shown), ElementsAre("/tools/my tool.sh"));
  EXPECT_EQ(Panel().panelButtons.slots[10].link, shown);

  EditBuffer buffer("a word");
  // Picks out "word", which the hot spot is put around. The same program is then chosen in this
  // dialog, to show that both store it alike.
  buffer.Select(2, 6);
  WhenDialogOpens([&](QWidget& dialog) {
    Press(dialog, 13077);
    Pick("/tools/my tool.sh");
    Press(dialog, 1025);
    shown = Control<TextArea>(dialog, 13085).Text();
    Press(dialog, 1);
  });
  EXPECT_TRUE(HotSpotDialog(nullptr, context, buffer).Run());
  EXPECT_THAT(SplitCommandLine(shown), ElementsAre("/tools/my tool.sh"));
  EXPECT_THAT(buffer.Text(), HasSubstr(shown));
}

TEST_F(Dialogs, AFrameHotSpotTakesTheLabelInItsField) {
  EditBuffer buffer("a word");
  buffer.Select(2, 6);
  WhenDialogOpens([](QWidget& dialog) {
    EXPECT_TRUE(IsChecked(dialog, 13076));
    // Pressed while no target is given: the dialog stays open, and the empty list of boxes at the
    // end shows that it does so silently.
    Press(dialog, 1);
    ASSERT_TRUE(dialog.isVisible());
    Press(dialog, 13078);
    Pick("pump.kdx", true);
    Press(dialog, 1025);
    auto& text = Control<TextArea>(dialog, 13085);
    EXPECT_EQ(text.Text(), "/docs/pump.kdx!ONE");
    // Typed over the picked label. The text in the field counts, not the last choice in the file
    // dialog, so the link leads to two and not to ONE.
    text.SetText("pump.kdx!two");
    Press(dialog, 1);
  });
  EXPECT_TRUE(HotSpotDialog(nullptr, context, buffer).Run());
  EXPECT_EQ(buffer.Text(), "a <HOTSPOT>word<action><?display text = \"!pump.kdx!two\"></action></hotspot>\r\n");
  EXPECT_THAT(boxes.Take(), ElementsAre());

  // Opening the finished hot spot again and accepting it unchanged must not touch the buffer, so
  // its revision stays the same.
  const int revision = buffer.Revision();
  WhenDialogOpens([](QWidget& dialog) { Press(dialog, 1); });
  EXPECT_TRUE(HotSpotDialog(nullptr, context, buffer, buffer.Text().find("<?")).Run());
  EXPECT_EQ(buffer.Revision(), revision);
}

TEST_F(Dialogs, TagEditorOffersTheStyles) {
  EditBuffer buffer("a word");
  buffer.Select(2, 6);
  WhenDialogOpens([](QWidget& dialog) {
    // Nothing is selected yet, so these two presses give the two boxes about a missing tag name.
    Press(dialog, 13104);
    Press(dialog, 13105);
    auto& list = Control<ListBox>(dialog, 13102);
    list.setCurrentItem(list.findItems("B,LI", Qt::MatchExactly).at(0));
    Press(dialog, 13104);
    Press(dialog, 13105);
    Enter(dialog, 13226, "id");
    Enter(dialog, 13229, "7");
    Press(dialog, 1);
  });
  TagDialog(nullptr, context, buffer).Run();
  // The list entry B,LI goes to the style program in full, but only the B before the comma becomes
  // the tag around the selected word.
  EXPECT_EQ(buffer.Text(), "a <B id=\"7\">word</B>");
  EXPECT_THAT(boxes.Take(), ElementsAre("You did not select a tag name", "You did not select a tag name"));
  EXPECT_THAT(starts.commandLines, ElementsAre("sheetsmith C:/VORN/styles/DEFAULT.STY B,LI"));
}

TEST_F(Dialogs, NewMarkupOpensWithTheCharacterInForce) {
  EditBuffer buffer("<?set markupst='{'>a{?set markupst='<'>");
  // Offset 19 is just behind the first instruction, where '{' opens markup instead of '<'. The new
  // tag must open with '{' too, or it would be read as plain text. The 23 given to the dialog
  // turns up in the window attribute.
  buffer.SetInsertionPoint(19);
  WhenDialogOpens([](QWidget& dialog) {
    Enter(dialog, 13068, "p.g4");
    Press(dialog, 1);
  });
  IllustrationDialog(nullptr, context, buffer, 23).Run();
  EXPECT_EQ(buffer.Text(), "<?set markupst='{'>{graphic boardno = \"p.g4\" window = \"0,23\">a{?set markupst='<'>");
}

TEST_F(Dialogs, ParserBoxPassesOnItsSettings) {
  WhenDialogOpens([this](QWidget& dialog) {
    Pick("pump.kdx");
    Press(dialog, 5239);
    // One names the open document in other letter case, the other its index. Both start buttons
    // must refuse both, or the program's output would overwrite them.
    for (const char* output : {"c:/docs/PUMP.KDX", "c:/docs/pump.FRM"}) {
      Enter(dialog, 5225, output);
      Press(dialog, 5240);
      Press(dialog, 5238);
      EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("open document"), HasSubstr("open document"))) << output;
    }
    Enter(dialog, 5225, "");
    Press(dialog, 5240);
    Press(dialog, 5238);
    for (const int box : {5230, 5232, 5234, 5227, 5231}) Press(dialog, box);
    // The empty field stays empty: the default output name appears in the command line, not in the
    // dialog.
    EXPECT_EQ(TextOf(dialog, 5225), "");
    Enter(dialog, 5226, "t.dtd");
    Press(dialog, 5240);
    Press(dialog, 5238);
    Press(dialog, 5242);
  });
  RunParserBox(nullptr, context);
  // Exactly these four starts, so none of the refused presses above has started a program.
  EXPECT_THAT(starts.commandLines,
              ElementsAre("C:/VORN\\sgmls\\parsopts.pif -gs -f C:/VORN\\sgmls.out c:/docs/pump.kdx",
                          "C:/VORN\\sgmls\\parsfram.pif c:/docs/pump.kdx C:/VORN\\sgmls.out",
                          "C:/VORN\\sgmls\\parsopts.pif -dsu -c C:/VORN\\sgmls.cap t.dtd c:/docs/pump.kdx",
                          *SystemEditor() + " c:/docs/pump.kdx"));
}

}  // namespace
}  // namespace vorn::authoring
