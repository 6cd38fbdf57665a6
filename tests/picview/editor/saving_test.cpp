/*
 * Checks what the editor writes to disk, when it asks before losing changes, and what its picture
 * dialog and commands do. A test opens a picture, changes something, runs a command and then
 * mostly reads the written file back through Saved, so that the comparison is with the disk and
 * not with memory. The save question is answered with yes unless boxes.answers says otherwise.
 */
#include "lib/picture/bitmap_file.h"
#include "tests/picview/editor/editor_fixture.h"

namespace vorn::picview {
namespace {

using test::Control;
using Saving = EditorFixture;
using PictureInformation = EditorFixture;
using EditorCommands = EditorFixture;

constexpr const char* kQuestion = "PIC file has been changed.\nSave changes?";

TEST_F(Saving, WritesBackAllThatWasReadWithTheWindowsPlace) {
  // Fields that the viewer has no need to change get values of their own here, so that one dropped
  // between reading and writing shows up in the comparison of the whole file.
  PictureFile file{{.pictureName = "page.g4", .title = "Pump", .noStrokeText = true, .otherFlags = 0x40, .unused = {7}},
                   {Spot({{1, 2}, {3, 4}, {0, 9}}, Kind::Frame, "#2")},
                   "",
                   "previous.pic"};
  StartOn(file);
  window->move(120, 80);
  // With another directory current, the save must still go to the c:/a.pic that was opened.
  ASSERT_TRUE(files.EnterDirectory("d:/"));
  Do(Command::Save);
  file.header.x = 120;
  file.header.y = 80;
  // The client area is one pixel larger each way than the picture of 400 x 200.
  file.header.width = 401;
  file.header.height = 201;
  EXPECT_EQ(Saved(), file);
}

TEST_F(Saving, APlainPictureIsNeverWrittenOver) {
  Start("page.g4");
  Do(Command::Save);
  // A picture file without hot spots takes 256 bytes.
  EXPECT_EQ(Read("untitled.pic").size(), 256U);
  EXPECT_EQ(Saved("untitled.pic").header.pictureName, "page.g4") << "the name that opens it again";

  Do(Command::EnableEditor);
  DragOut({10, 10}, {30, 40});
  // The question is answered with yes, which opens the dialog for a name, since untitled.pic is no
  // name that was chosen. Cancelling there must cancel the closing as well.
  WillPress({kCancel});
  Key(Qt::Key_Escape);
  EXPECT_EQ(exitCode, std::nullopt) << "without a name the changes are still unsaved";
  WillChoose("pump");
  window->close();
  // close is called directly and not through one of the fixture's steps, so the pending events
  // have to be run here.
  test::Settle();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Saved("pump.pic").hotSpots.size(), 1U);
  EXPECT_THAT(boxes.Take(), ElementsAre(kQuestion, kQuestion));
}

TEST_F(Saving, AFailedWriteCountsAsCancelAtEveryQuestion) {
  EditWith({Spot({{0, 0}, {5, 5}}, Kind::Picture, "page.g4"), Spot({{6, 6}, {9, 9}}, Kind::ExitApplication)});
  const std::string before = Read("a.pic");
  DragOut({10, 10}, {30, 40});
  // With the editor off, a click runs a hot spot instead of opening its dialog, which the two
  // clicks below rely on.
  Do(Command::DisableEditor);
  {
    const test::FullDisk full(100);
    // Four ways to leave the picture: two commands, a hot spot that opens another picture and one
    // that exits. Each asks, tries to write and fails, hence four boxes; none may go on to its
    // action.
    for (const Command command : {Command::Exit, Command::OpenPicFile}) Do(command);
    for (const QPoint hotSpot : {QPoint(1, 1), {7, 7}}) Click(hotSpot);
  }
  EXPECT_EQ(std::ranges::count(boxes.Take(), "Could not write picture file header"), 4);
  boxes.answers = {Answer::Cancel};
  Click({1, 1});
  EXPECT_EQ(exitCode, std::nullopt);
  // The two hot spots from the file and the one dragged out are still there.
  EXPECT_EQ(State().hotSpots.Records().size(), 3U);

  boxes.answers = {Answer::No};
  Click({7, 7});
  EXPECT_THAT(boxes.Take(), ElementsAre(kQuestion, kQuestion));
  EXPECT_EQ(exitCode, 0);
  // Neither the failed writes nor the answer No have altered a byte.
  EXPECT_EQ(Read("a.pic"), before);
}

TEST_F(Saving, ThePicPathChangesOnlyWithAFileThatWasReadOrWrittenOrWithANewOne) {
  // The two files stand for the two failures: cut.pic cannot be read as a picture file, and
  // locked.pic cannot be written.
  Write("cut.pic", "PIC");
  Write("locked.pic", "");
  MakeReadOnly("locked.pic");
  StartWith({Spot({{0, 0}, {5, 5}})});
  WillChoose("cut");
  Do(Command::OpenPicFile);
  EXPECT_EQ(boxes.shown.back().caption, "ERROR");
  WillChoose("locked");
  Do(Command::SaveAs);
  EXPECT_EQ(boxes.Take().back(), "Could not open file \"c:/locked.pic\" for writing.\n");
  EXPECT_EQ(State().picPath, "C:/a.pic");

  WillPress({kOk});
  Do(Command::NewPicFile);
  // After New, Save must go to untitled.pic. Had the old path stayed, a.pic would now be
  // overwritten with an empty table; its one hot spot shows that it was not.
  Do(Command::Save);
  EXPECT_EQ(Saved().hotSpots.size(), 1U);
  EXPECT_THAT(Saved("untitled.pic").hotSpots, IsEmpty());
}

TEST_F(Saving, ANameThatTheFileCannotHoldIsRefused) {
  // The name has 133 characters. The picture opens under it, and just the saving is refused,
  // before any file is created.
  const std::string name = std::string(130, 'n') + ".g4";
  Write(name, Read("page.g4"));
  Start(name);
  Do(Command::Save);
  EXPECT_THAT(boxes.Take(), ElementsAre(testing::HasSubstr("longer than 128")));
  EXPECT_FALSE(files.Exists("untitled.pic"));
}

TEST_F(Saving, HotSpotsAreWrittenForTheSizeThatIsWritten) {
  StartOn(
      {{.pictureName = "page.g4", .width = 200, .height = 100, .scaleToWindow = true}, {Spot({{50, 25}, {100, 50}})}});
  // The window grows from 200 x 100 to 600 x 400, so x is multiplied by 3 and y by 4: the corner
  // 50, 25 is saved as 150, 100. Size and hot spots in the file have to match, or the next opening
  // would misplace them.
  Resize(600, 400);
  Do(Command::Save);
  EXPECT_TRUE(Saved().header.scaleToWindow);
  EXPECT_EQ(Saved().header.width, 600);
  EXPECT_EQ(ShapeOf(Saved().hotSpots[0]), (Shape{{150, 100}, {300, 200}}));

  Write("square.cgm", SquareMetafile());
  // An extent of 1000 fits into a height of 300 at 0.3, so the square from 250 to 750 lies at 75
  // to 225. Neither the right-button drag nor the larger window may reach the saved file.
  const PictureFile drawing{{.pictureName = "square.cgm", .width = 400, .height = 300}, {Spot({{75, 75}, {225, 225}})}};
  StartOn(drawing);
  DragOut({10, 10}, {100, 77}, Qt::RightButton);
  Resize(500, 500);
  Do(Command::Save);
  EXPECT_EQ(Saved(), drawing);
}

TEST_F(PictureInformation, ScaleToWindowFollowsTheWindowAndIsSavedByTheExitQuestionToo) {
  StartWith({Spot({{101, 51}, {199, 99}})});
  // Cancel drops the change to the scaling, but the box for stroke text takes effect as soon as it
  // is pressed.
  WillPress({kScaleToWindow, kNoStrokeText, kCancel});
  Do(Command::PictureInformation);
  EXPECT_FALSE(State().scaleToWindow);
  EXPECT_TRUE(State().header.noStrokeText);

  WillPress({kScaleToWindow, kOk});
  Do(Command::PictureInformation);
  // The last size, 200 x 400, halves x and doubles y: 101, 51 becomes 50, 102. The sizes before it
  // must leave no rounding behind.
  for (const int width : {333, 217, 777, 200}) Resize(width, 2 * width);
  EXPECT_EQ(ClientSize(), (Size{200, 400}));
  EXPECT_EQ(Client().Image().pixel(50, 100), cgm::kInk);
  EXPECT_TRUE(IsGreyed(Command::PrintCurrentView)) << "a stretched picture has no scroll bars";
  Do(Command::Exit);
  EXPECT_TRUE(Saved().header.scaleToWindow);
  EXPECT_EQ(ShapeOf(Saved().hotSpots[0]), (Shape{{50, 102}, {99, 198}}));

  WillPress({kScaleToWindow, kOk});
  Do(Command::PictureInformation);
  EXPECT_FALSE(State().header.scaleToWindow);
  // Back at full size the odd coordinates return exactly, which doubling the truncated 50 would
  // not give.
  EXPECT_EQ(ShapeAt(0), (Shape{{101, 51}, {199, 99}}));
}

TEST_F(PictureInformation, LoadImageSwapsThePictureUnderUnsavedHotSpots) {
  Write("c:/scans/half.g4", test::PageFile({200, 100}));
  StartOn({{.pictureName = "page.g4", .title = "Pump"}});
  Do(Command::EnableEditor);
  DragOut({10, 10}, {30, 40});
  test::WhenDialogOpens([](QWidget& dialog) {
    // The file dialog opens when kSelectFile is pressed, so its handler has to be in place by
    // then.
    WillChoose("scans/half");
    for (const int button : {static_cast<int>(PictureKind::G4Own), +kSelectFile, +kInfo}) test::Press(dialog, button);
    EXPECT_EQ(Control<TextField>(dialog, kImageTitle).Text(), "");
    test::Press(dialog, kOk);
  });
  Do(Command::PictureInformation);
  EXPECT_THAT(boxes.Take(), ElementsAre("CCITT Group 4 Image\n(KDX/TL Header)"));
  EXPECT_EQ(State().header.pictureName, "/scans/half.g4");
  // The new picture is half as large each way, and the hot spots shrink with it: 30, 40 becomes
  // 15, 20.
  EXPECT_EQ(ShapeAt(0), (Shape{{5, 5}, {15, 20}}));
  EXPECT_TRUE(State().changed);
}

TEST_F(PictureInformation, CancelKeepsTheHeaderButTheFilterStaysChosen) {
  Write("c:/scans/half.g4", test::PageFile({200, 100}));
  StartOn({{.pictureName = "page.g4", .title = "Pump"}});
  const int group4 = static_cast<int>(PictureKind::G4Own);
  test::WhenDialogOpens([&](QWidget& dialog) {
    WillChoose("scans/half");
    for (const int button : {group4, +kSelectFile, +kCancel}) test::Press(dialog, button);
  });
  Do(Command::PictureInformation);
  EXPECT_EQ(State().header.title, "Pump");
  EXPECT_EQ(State().header.pictureName, "page.g4");
  test::WhenDialogOpens([&](QWidget& dialog) {
    // The kind of file chosen before Cancel is still selected, whereas the title and the picture's
    // name are those of the header.
    EXPECT_TRUE(Control<QAbstractButton>(dialog, group4).isChecked());
    EXPECT_EQ(Control<TextField>(dialog, kImageTitle).Text(), "Pump");
    test::Press(dialog, kCancel);
  });
  Do(Command::PictureInformation);
}

TEST_F(PictureInformation, SavePicInfoNeedsANameAndTakesTheTitle) {
  Start("");
  EXPECT_TRUE(IsGreyed(Command::Save));
  test::WhenDialogOpens([](QWidget& dialog) {
    EXPECT_FALSE(Control<QWidget>(dialog, kSavePicInfo).isEnabled());
    Control<TextField>(dialog, kImageFile).SetText("page.g4");
    Control<TextField>(dialog, kImageTitle).SetText("Pump");
    WillChoose("new");
    test::Press(dialog, kSavePicInfo);
    // The file is written with the dialog still open, and the handler presses no OK; title and
    // name have to come from this button alone.
    EXPECT_TRUE(dialog.isVisible());
  });
  Do(Command::PictureInformation);
  EXPECT_EQ(FromQt(window->windowTitle()), "Pump");
  EXPECT_EQ(Saved("new.pic").header.title, "Pump");
  EXPECT_EQ(Saved("new.pic").header.pictureName, "page.g4");
}

TEST_F(EditorCommands, HandThePictureToOtherProgramsAndFiles) {
  Start("page.g4");
  EXPECT_TRUE(IsGreyed(Command::EditImageFile));
  Do(Command::WriteDibBitmap);
  EXPECT_EQ(OpenDib(Read("debug.bmp"))->ColorAt({100, 50}), kDibBlack);
  Write("c:/my pics/a.bmp", Read("debug.bmp"));
  MakeReadOnly("debug.bmp");
  Do(Command::WriteDibBitmap);
  EXPECT_THAT(boxes.Take(), ElementsAre(testing::StartsWith("Could not write \"debug.bmp\"")));

  Start("my pics/a.bmp");
  // The command is greyed for the G4 page above and available for a bitmap.
  EXPECT_FALSE(IsGreyed(Command::EditImageFile));
  Do(Command::EditImageFile);
  Do(Command::AuthoringHelp);
  // The path contains a blank, so it goes to the other program in quotes.
  EXPECT_THAT(starts.commandLines, ElementsAre("pbrush.exe \"C:\\my pics\\a.bmp\"",
                                               "C:/VORN/programs/folio -userid1 !C:/VORN/help/platemaker.kdx"));
}

}  // namespace
}  // namespace vorn::picview
