/*
 * Drives a real MainWindow with keys, mouse clicks, commands and menu actions, then checks the
 * shown frame, the recorded message boxes, the started command lines and the saved profile.
 * Start() writes the sample documents, builds the window on the fixture's host and feeds it a
 * command line, so settings that a test needs are written before it. A dialog blocks the call that
 * opens it, which is why its handler goes to WhenDialogOpens() before that call. Reports pile up
 * in boxes until Take() hands them over and empties the list.
 */
#include "reader/window/main_window.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "lib/picture/bitmap_file.h"
#include "lib/text.h"
#include "lib/ui/qt_geometry.h"
#include "platform/gui/controls.h"
#include "platform/gui/window_boxes.h"
#include "reader/window/folio_program.h"
#include "reader/window/outside_programs.h"
#include "reader/window/text_printing.h"
#include "tests/support/gui_test.h"
#include "tests/support/large_bitmap.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MainWindowTest : public testing::Test, protected test::TestHost {
 protected:
  // The frame "long" gets 150 paragraphs so that it is taller than the window and has something to
  // scroll and to print on several pages. Frame "one" has two hot spots, "three" before "long",
  // and tests count on that order.
  void Start(std::string_view commandLine = "-userid3 !doc.kdx") {
    std::string lines;
    for (int line = 1; line <= 150; ++line) lines += Format("<P>Line %d.</P>", line);
    Write("other.kdx", "<FILE><FRAME LABEL=elsewhere></FRAME></FILE>");
    Write(
        "doc.kdx",
        "<FILE TITLE=Manual><FRAME LABEL=one><P><HOTSPOT>three</HOTSPOT> <HOTSPOT>long</HOTSPOT></P></FRAME>"
        "<FRAME LABEL=long TITLE='The long one'>" +
            lines +
            "</FRAME><FRAME LABEL=three><BUTTON POS=12 LABEL='&Z' TYPE=PIC LINK=a.pic>"
            "<HOTSPOT>x<ACTION><?DISPLAY TEXT='!other.kdx'><?EXECUTE PROGRAM=never></ACTION></HOTSPOT></FRAME></FILE>");
    // A second Start() in the same test destroys the first window here and builds a new one on the
    // same host. What the new window knows of the earlier run therefore comes from what that run
    // saved.
    window.emplace(host);
    window->resize(640, 480);
    window->show();
    QCursor::setPos(700, 700);
    window->StartupMessage(commandLine, true);
    test::Settle();
  }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&*window, key, modifiers);
    test::Settle();
  }
  // The point is in coordinates of the text area, not of the main window. Unlike Press() this does
  // not settle, so a check after it sees what the click did at once.
  void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&window->Text(), button, {}, point);
  }
  // From within the event loop: an end that is asked for outside it would end every later dialog at once.
  void ExitProgram() {
    window->PostCommand(Command::Exit);
    QApplication::exec();
  }
  Viewing& Shown() { return window->State().viewing; }
  std::string Label() { return Shown().CurrentFrame().GetFrameLabel(); }

  std::optional<MainWindow> window;
};

// The command line names no user, so the reader stays at the license document until a login
// succeeds. Neither the keys nor a kiosk tick may lead away from it.
TEST_F(MainWindowTest, NothingGetsPastTheLoginWhichLeadsToTheStartDocument) {
  ASSERT_TRUE(files.OpenProfile("c:/vorn/etc/vorn.ini").Set("Kiosk", "TopLevel", "!/other.kdx"));
  ASSERT_TRUE(files.OpenProfile("c:/vorn/etc/vorn.ini").Set("Kiosk", "TimeLimit", "4"));
  Start("!doc.kdx");
  for (const Qt::Key key : {Qt::Key_F1, Qt::Key_Right, Qt::Key_H, Qt::Key_I}) Press(key);
  window->Kiosk().Tick();
  EXPECT_THAT(starts.commandLines, IsEmpty());
  EXPECT_THAT(Shown().DocumentPath(), HasSubstr("license"));

  // Both names are typed into the same dialog: "nobody" raises the box with the question, and
  // "guest" then gets in. F1 afterwards starts the help with -userid1, the level that guest
  // received.
  test::WhenDialogOpens([](QWidget& dialog) {
    for (const char* name : {"nobody", "guest"}) {
      test::Control<TextField>(dialog, 2428).SetText(name);
      test::Press(dialog, 1);
    }
  });
  Press(Qt::Key_Return);
  EXPECT_THAT(boxes.Take(), ElementsAre("No such user!\nTry again?"));
  EXPECT_EQ(window->windowTitle(), "Manual");
  Press(Qt::Key_F1);
  EXPECT_THAT(starts.commandLines, ElementsAre("foliolite -userid1 !C:/VORN/help/reader.kdx"));
  window->Kiosk().Tick();
  EXPECT_EQ(Label(), "elsewhere");
}

// A reader who is answering a dialog is not idle, and the return must not pull the frame from under it.
TEST_F(MainWindowTest, TheKioskReturnWaitsUntilTheDialogIsClosed) {
  ASSERT_TRUE(files.OpenProfile("c:/vorn/etc/vorn.ini").Set("Kiosk", "TopLevel", "!/other.kdx"));
  ASSERT_TRUE(files.OpenProfile("c:/vorn/etc/vorn.ini").Set("Kiosk", "TimeLimit", "4"));
  Start();
  // This handler runs while RunCommand() is still inside the About dialog, so its tick meets an
  // open dialog. The same tick after RunCommand() has returned must change the frame.
  test::WhenDialogOpens([&](QWidget& /*dialog*/) {
    window->Kiosk().Tick();
    EXPECT_EQ(Label(), "one");
  });
  window->RunCommand(Command::About);
  window->Kiosk().Tick();
  EXPECT_EQ(Label(), "elsewhere");
}

TEST_F(MainWindowTest, EveryHelpCommandLeadsToAPageOfTheGuideForAuthors) {
  Start();
  using enum Command;
  for (const Command help :
       {AuthoringGuide, DocumentHelp, AuthoringHelp, ToolsHelp, OptionsHelp, MovementHelp, EditHelp}) {
    // Cuts the reference out of the command line: "foliolite -userid1 !C:/VORN/help/reader.kdx"
    // gives "!C:/VORN/help/reader.kdx". A line without '!' would make substr() throw, as find()
    // then returns npos.
    const std::string line = *OutsideProgramFor(help, window->State(), true).value();
    EXPECT_EQ(host.GoToReference(line.substr(line.find('!')), History::Skip), Outcome::Done) << line;
  }
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(MainWindowTest, HotSpotsAnswerToTheMouseAndTheKeys) {
  Start();
  // Record 1 is the second hot spot of frame "one", the word "long"; the click goes to the middle
  // of its first word.
  Click(ToQt(window->Text().HotSpots().Records().at(1).wordRectangles.at(0)).center());
  EXPECT_EQ(Label(), "long");
  // Frame "long" has no hot spots, so the keys that follow can reach "three" only if the right
  // click has gone back to frame "one".
  Click({5, 5}, Qt::RightButton);
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}) Press(key);
  EXPECT_EQ(Label(), "three");
  // Z is the mnemonic of the button "&Z", which starts the picture program. Return then runs the
  // actions of the hot spot "x": DISPLAY leaves the document, so the EXECUTE after it must not
  // start "never".
  Press(Qt::Key_Z);
  Press(Qt::Key_Return);
  EXPECT_EQ(Label(), "elsewhere");
  EXPECT_THAT(starts.commandLines, ElementsAre("plateshow a.pic")) << "actions stop with their document";
}

TEST_F(MainWindowTest, AWindowWithoutRoomForTheTextKeepsNoHotSpotOfAnotherFrame) {
  Start();
  window->resize(30, 480);
  test::Settle();
  // The test means something only at width 0, where no hot spot can be laid out. Had the first one
  // of frame "one" survived the step to "long", Activate would lead to "three".
  ASSERT_EQ(window->Text().width(), 0);
  Press(Qt::Key_Right);
  window->PostCommand(Command::Activate);
  test::Settle();
  EXPECT_EQ(Label(), "long");
}

TEST_F(MainWindowTest, AKeyActsOnTheHotSpotThatItFoundEvenWhenTheFrameWantsAnotherPaint) {
  // While "seen" is unset, the frame shows a hot spot to "there". The ASSIGN then sets it and asks
  // for a repaint, after which the hot spot would read "#1" and lead back to this first frame.
  // Return must follow the one it found.
  Write("once.kdx",
        "<FILE><FRAME><?IF TEST='$seen eq NULL'><HOTSPOT>there</HOTSPOT><?ELSE><HOTSPOT>#1</HOTSPOT><?ENDIF>"
        "<?ASSIGN VARIABLE=seen VALUE=1 REPAINT=TRUE></FRAME><FRAME LABEL=there></FRAME></FILE>");
  Start();
  window->State().navigator.GoToReference("!once.kdx", History::Push);
  Press(Qt::Key_Return);
  EXPECT_EQ(Label(), "there");
}

TEST_F(MainWindowTest, AButtonsBadBitmapIsReportedOnce) {
  // The first button names a file that does not exist, the second names this document, which is no
  // bitmap; hence two different codes. Both buttons belong to the file and not to a frame, so
  // moving to the second frame must not report them again.
  Write("bad.kdx",
        "<FILE><BUTTON POS=1 BITFILE=none.bmp><BUTTON POS=2 BITFILE=bad.kdx><FRAME></FRAME><FRAME></FRAME></FILE>");
  Start("-userid3 !bad.kdx");
  Press(Qt::Key_Right);
  EXPECT_THAT(boxes.Take(), ElementsAre("F0004", "G0004"));
}

// As in the picture viewer: a picture too large to hold says so, and a small one is read no further than it counts.
TEST_F(MainWindowTest, APicturesSizeDecidesWhetherAFrameShowsIt) {
  // At 1 bit a pixel, 40000 by 100 takes only about 500,000 bytes, so it is refused for its width.
  // The 15000 by 15000 picture at 24 bits takes 675,000,000 bytes and is refused for its size.
  const test::LargeBitmap wide{{40000, 100}, 1};
  wide.Write(home.Path() / "drive_c/wide.bmp", {}, [](int, std::span<uint8_t>) {});
  const test::LargeBitmap large{{15000, 15000}, 24};
  large.Write(home.Path() / "drive_c/large.bmp", {}, [](int, std::span<uint8_t>) {});
  Write("small.bmp", BitmapFileBytes(PackedDib::Blank({10, 10}, 1, {kDibBlack, kDibWhite})));
  // Stretches the file of a 10 by 10 picture to 2,306,867,200 bytes, more than a signed 32-bit
  // number holds. The shift needs uint64_t for the same reason. The frame must still show it
  // without a report.
  std::filesystem::resize_file(home.Path() / "drive_c/small.bmp", uint64_t{2200} << 20);
  Write("pictures.kdx",
        "<FILE><FRAME><GRAPHIC BOARDNO=wide.bmp></FRAME><FRAME><GRAPHIC BOARDNO=large.bmp></FRAME>"
        "<FRAME><GRAPHIC BOARDNO=small.bmp></FRAME></FILE>");
  Start("-userid3 !pictures.kdx");
  EXPECT_THAT(boxes.Take(), ElementsAre("G0012"));
  Press(Qt::Key_Right);
  EXPECT_THAT(boxes.Take(), ElementsAre("G0012"));
  Press(Qt::Key_Right);
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

// True at the first pixel darker than middle grey, below 128 of 255. An image without pixels gives
// false.
bool ShowsText(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

// Once the text, the caption and the panel all show the frame, and never one box within another.
TEST_F(MainWindowTest, ReportsAboutAFrameOpenOneAtATimeOverTheWholeFrame) {
  // Holds four faults: the missing style gives F0008, the two button bitmaps and the picture give
  // F0004 each.
  Write("crash.kdx",
        "<FILE TITLE=Crash><BUTTON POS=1 BITFILE=gone1.bmp><BUTTON POS=2 BITFILE=gone2.bmp>"
        "<FRAME LABEL=One STYLE=none.sty><P>Text</P><GRAPHIC BOARDNO=gone.pcx></FRAME></FILE>");
  WindowBoxes screen;
  // Puts real boxes on the screen in place of the recording ones. They must be exchanged back
  // before the test ends, because "screen" is a local that the host would otherwise outlive.
  host.ExchangeBoxes(screen);
  std::vector<std::string> seen;
  // A std::function and not a plain lambda, because it hands itself on for the next box. It does
  // so before Return closes the present one, and stops at four so that no handler is left waiting.
  std::function<void(QWidget&)> answer = [&](QWidget& box) {
    seen.push_back(qobject_cast<QMessageBox*>(&box)->text().left(5).toStdString());
    const auto* frame = dynamic_cast<const CaptionedWindow*>(window->Text().parentWidget());
    // A parent that is no CaptionedWindow gives an empty caption, so the check fails instead of
    // reading through a null pointer.
    EXPECT_EQ(frame ? frame->Caption() : "", "One  [1 of 1]") << seen.back();
    EXPECT_TRUE(ShowsText(window->Text().Image())) << seen.back();
    EXPECT_TRUE(window->ClientArea()->findChild<QWidget*>("3001")->isVisible()) << seen.back();
    if (seen.size() < 4) test::WhenDialogOpens(answer);
    QTest::keyClick(&box, Qt::Key_Return);
  };
  test::WhenDialogOpens(answer);
  Start("-userid3 !crash.kdx");
  EXPECT_THAT(seen, ElementsAre("F0008", "F0004", "F0004", "F0004"));
  host.ExchangeBoxes(boxes);
}

TEST_F(MainWindowTest, ScrollingStopsAtBothEndsAndThePlaceMarkerRemembersIt) {
  Start("-userid3 !doc.kdx!long");
  // A point near the right edge and a little above the bottom, where one click scrolls the text
  // down by 60.
  const QPoint lineDown(window->Text().width() - 2, window->Text().height() - 20);
  Click(lineDown);
  EXPECT_EQ(Shown().ScrollPosition(), 60);
  Press(Qt::Key_F2);
  Click({100, 100});
  for (int page = 0; page < 40; ++page) Press(Qt::Key_PageDown);
  // The end is read and not fixed, since it depends on the layout. If 40 pages did not reach it,
  // the next click would still scroll and the comparison would fail.
  const int end = Shown().ScrollPosition();
  Click(lineDown);
  EXPECT_EQ(Shown().ScrollPosition(), end);
  for (int page = 0; page < 40; ++page) Press(Qt::Key_PageUp);
  EXPECT_EQ(Shown().ScrollPosition(), 0);

  window->State().navigator.GoToReference("!other.kdx", History::Push);
  Press(Qt::Key_F2, Qt::ControlModifier);
  EXPECT_EQ(Label(), "long");
  EXPECT_EQ(Shown().ScrollPosition(), 60);
  // The marker is kept in coordinates of the frame: a click at height 100 in a text scrolled by 60
  // gives 160.
  EXPECT_EQ(window->Text().Request().placeMarker, (Point{100, 160}));
}

TEST_F(MainWindowTest, SettingThePlaceMarkerOffersGotoAndRemoveAtOnce) {
  Start("-userid3 !doc.kdx!long");
  // Finds a menu item by its bare words: '&' is removed and the part from the tab on is cut off,
  // so "&Goto Place Marker\tCtrl-F2" matches "Goto Place Marker". Without a match the test fails
  // but goes on with a spare action owned by the window, so later lines have a valid pointer.
  const auto item = [&](std::string_view name) {
    for (QAction* action : window->menuBar()->findChildren<QAction*>()) {
      if (action->text().remove('&').section('\t', 0, 0) == ToQt(name)) return action;
    }
    ADD_FAILURE() << name;
    return new QAction(&*window);
  };
  QAction* goTo = item("Goto Place Marker");
  QAction* remove = item("Remove Place Marker");
  EXPECT_FALSE(goTo->isEnabled());

  // F2 alone enables both items, before the click that sets the position. Their mnemonic and
  // shortcut appear only while they are enabled.
  Press(Qt::Key_F2);
  EXPECT_TRUE(goTo->isEnabled());
  EXPECT_TRUE(remove->isEnabled());
  EXPECT_EQ(goTo->text(), "&Goto Place Marker\tCtrl-F2");
  EXPECT_EQ(remove->text(), "&Remove Place Marker\tAlt-F2");
  Press(Qt::Key_F2, Qt::ControlModifier);  // Nothing is placed yet to go to.
  EXPECT_EQ(Label(), "long");

  // Remove before the click withdraws the marker that was to be placed.
  Press(Qt::Key_F2, Qt::AltModifier);
  EXPECT_FALSE(goTo->isEnabled());
  EXPECT_EQ(goTo->text(), "Goto Place Marker");
  EXPECT_EQ(remove->text(), "Remove Place Marker");
  Click({100, 100});
  EXPECT_FALSE(window->Text().Request().placeMarker);
  EXPECT_FALSE(goTo->isEnabled());
}

TEST(MainWindowPlaceTest, ALaterInstanceIsTheScreenLessItsPosition) {
  EXPECT_EQ(MainWindowPlace({0, 0, 1280, 1024}, true), QRect(0, 0, 1280, 1024));
  // The corner moves by 24 both ways and the size shrinks by as much, 1280 - 24 = 1256 and 1024 -
  // 24 = 1000, so the right and bottom edges stay at those of the screen.
  EXPECT_EQ(MainWindowPlace({0, 0, 1280, 1024}, false), QRect(24, 24, 1256, 1000));
  EXPECT_EQ(MainWindowPlace({0, 30, 1280, 994}, false), QRect(24, 54, 1256, 970));
  // The whole window, with its frame, and not only its client area.
  EXPECT_EQ(ClientPlace(QRect(24, 24, 1256, 1000), {4, 22, 4, 4}), QRect(28, 46, 1248, 974));
}

TEST_F(MainWindowTest, ExitSavesThePlaceForPreviousDocument) {
  Start("-userid3 !doc.kdx!three");
  // Escape answered with Cancel must leave the profile as it was. The real exit stores the full
  // path and the frame label.
  boxes.answers = {Answer::Cancel};
  Press(Qt::Key_Escape);
  EXPECT_EQ(window->State().userProfile.Get("ZEL", "previousdoc"), "");
  ExitProgram();
  EXPECT_EQ(window->State().userProfile.Get("ZEL", "previousdoc"), "!c:/doc.kdx!three");
}

TEST_F(MainWindowTest, OpenOffersThePreviousDocument) {
  Start();
  window->State().userProfile.Set("ZEL", "PREVIOUSDOC", "!c:/other.kdx!#1");
  // No declines only the old history; the previous document opens all the same.
  boxes.answers = {Answer::No};
  test::WhenDialogOpens([](QWidget& dialog) { test::Press(dialog, 1028); });
  window->RunCommand(Command::Open);
  EXPECT_EQ(Label(), "elsewhere");
}

TEST_F(MainWindowTest, TheHistoryAndTheNoteMarkComeBackInTheNextRun) {
  Start();
  Press(Qt::Key_Right);
  test::WhenDialogOpens([](QWidget& dialog) {
    test::Control<TextArea>(dialog, 2726).SetText("Check the seals");
    test::Press(dialog, 2730);
  });
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(window->Text().Request().noteMark);
  ExitProgram();

  // The new run starts in a frame without a note, so a mark seen later can come only from going
  // back to "long".
  Start("-userid3 !/doc.kdx!three");
  EXPECT_FALSE(window->Text().Request().noteMark);
  const auto openPrevious = [&](Answer restore) {
    boxes.answers = {restore};
    test::WhenDialogOpens([](QWidget& dialog) { test::Press(dialog, 1028); });
    window->RunCommand(Command::Open);
  };
  // Taken after the second Start(), since the first window and its ring are gone by then. Being a
  // reference, it shows each later change.
  const HistoryRing& ring = window->State().navigator.Ring();
  openPrevious(Answer::Yes);
  EXPECT_TRUE(window->Text().Request().noteMark);
  ASSERT_EQ(ring.Count(), 1);
  // Frame "one" has no TITLE, so its label stands in as the title.
  EXPECT_EQ(ring.Back(1).frameTitle, "one");
  openPrevious(Answer::No);
  EXPECT_EQ(ring.Count(), 0);
}

TEST_F(MainWindowTest, PrintsOneWindowOrTheWholeFrame) {
  Start("-userid3 !doc.kdx!long");
  // The file is read while the job still exists, so PrintFrame() itself must have finished writing
  // it.
  const auto print = [&](Answer entire) {
    boxes.answers = {entire};
    PrintJob job(QString::fromStdString(home.Path() / "out.pdf"));
    window->Printing().PrintFrame(job);
    return home.Run("pdftotext -layout out.pdf -").output;
  };
  Press(Qt::Key_Down);
  EXPECT_THAT(print(Answer::Yes), testing::ContainsRegex("PAGE: 5\n+FRAME TITLE: +The long one"));
  // Printing the whole frame must leave the reader's scroll position alone.
  EXPECT_EQ(Shown().ScrollPosition(), 60);
  EXPECT_THAT(print(Answer::No), testing::Not(HasSubstr("PAGE: 2")));
  window->resize(640, 70);
  test::Settle();
  EXPECT_THAT(print(Answer::Yes), HasSubstr("PAGE: 1")) << "a window too low to scroll";
  window->resize(30, 480);
  test::Settle();
  ASSERT_EQ(window->Text().width(), 0);
  EXPECT_THAT(print(Answer::Yes), testing::AllOf(HasSubstr("PAGE: 1"), testing::Not(HasSubstr("PAGE: 2"))))
      << "a window without room for the text";
}

TEST_F(MainWindowTest, AFramePrintoutThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  Start("-userid3 !doc.kdx!long");
  const auto print = [&] {
    boxes.answers = {Answer::Yes};
    PrintJob job(QString::fromStdString(home.Path() / "out.pdf"));
    window->Printing().PrintFrame(job);
  };
  print();
  const std::string before = home.Read("out.pdf");
  {
    // Half the size of the good printout makes the second one fail midway. The block ends before
    // the file is read again, which lifts the limit.
    const test::FullDisk full(before.size() / 2);
    print();
  }
  // Looked at before Take(), which empties the list. The caption tells the report from the two
  // questions before it.
  EXPECT_EQ(boxes.shown.back().caption, "Print Error");
  EXPECT_THAT(boxes.Take(),
              ElementsAre("Print entire frame?", "Print entire frame?",
                          "Cannot write to printer\n" + (home.Path() / "out.pdf").string() + ": File too large"));
  EXPECT_EQ(home.Read("out.pdf"), before);
}

TEST_F(MainWindowTest, TextPrintingLaysEveryLineOutOnPaper) {
  Start("-userid3 !doc.kdx!long");
  PrintTextProc(window->State(), window->Text());
  EXPECT_THAT(boxes.Take(), ElementsAre("No default printer found."));
  // The entry holds device, driver and port, parted by commas. The port is a file here, which
  // appears under drive_c.
  ASSERT_TRUE(files.WinIni().Set("windows", "device", "PDF,pdf,c:/text.pdf"));
  PrintTextProc(window->State(), window->Text());
  // grep counts the lines that contain "Line", so 150 means that none was lost and no two were
  // joined.
  EXPECT_EQ(home.Run("pdftotext -layout drive_c/text.pdf - | grep -c Line").output, "150\n");

  const std::string before = home.Read("drive_c/text.pdf");
  // Drops the box of the successful print, which would otherwise come first in the list checked
  // below.
  boxes.Take();
  {
    const test::FullDisk full(before.size() / 2);
    PrintTextProc(window->State(), window->Text());
  }
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("port: c:/text.pdf"),
                                        "Cannot write to printer\n" + (home.Path() / "drive_c/text.pdf").string() +
                                            ": File too large"));
  EXPECT_EQ(home.Read("drive_c/text.pdf"), before);
}

}  // namespace
}  // namespace vorn::reader
