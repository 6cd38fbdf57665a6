/*
 * Drives the bookmark, history, note, drive, report and diskette dialogs of UserTools through
 * their widgets, then checks the view, the message boxes and the bytes on disk. A test registers a
 * callback with WhenDialogOpens and only then runs the command, because the command returns after
 * its dialog has closed. Buttons and fields are found by control number. Answers queued in
 * `boxes.answers` go to the message boxes in order, and `boxes.Take()` hands over the texts shown
 * so far, so a test pins both wording and sequence.
 */
#include "reader/window/user_tools.h"

#include <QTest>

#include "platform/dos/lock_wait.h"
#include "platform/gui/controls.h"
#include "tests/reader/user/user_fixture.h"
#include "tests/support/gui_test.h"
#include "tests/support/other_user.h"

namespace vorn::reader {
namespace {

using test::Control;
using test::Press;
using test::WhenDialogOpens;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

class Tools : public UserFixture {
 protected:
  void DocumentUnreachable(const std::string& path) override { tools.DocumentUnreachable(path); }

  void ChooseFromHistory(size_t line, int button) {
    WhenDialogOpens([=](QWidget& dialog) {
      Control<ListBox>(dialog, 1937).Select(line);
      Press(dialog, button);
    });
    tools.RunCommand(Command::HistoryList);
  }

  // Registers `drive` from inside the first dialog, just before the press that opens the second.
  // Registered earlier, both callbacks would wait for the same first dialog.
  void InBookmarkDialog(int button, const std::function<void(QWidget&)>& drive) {
    WhenDialogOpens([=](QWidget& dialog) {
      WhenDialogOpens(drive);
      Press(dialog, button);
    });
    tools.RunCommand(Command::Bookmark);
  }

  // The bookmark file is rewritten with a single record, so the selection dialog needs no choice
  // of line. `onLeaving` runs after that dialog has been dealt with but still inside the outer
  // callback, which is where a test registers for a dialog that opens once the bookmark is
  // followed.
  void GoToOnlyBookmark(
      std::string_view path, const std::function<void()>& onLeaving = [] {}) {
    Write(kBookmarkFile, Count(1) + BookmarkBytes("ANN", "mark", "Seals", path, 0, "Seals"));
    WhenDialogOpens([&](QWidget& dialog) {
      WhenDialogOpens([](QWidget& selection) { Press(selection, 4028); });
      Press(dialog, 1);
      onLeaving();
    });
    tools.RunCommand(Command::Bookmark);
  }

  UserTools tools{nullptr, host, ann, viewing, navigator};
};

TEST_F(Tools, HistoryGoesBackOrJumpsEvenToTheOldestEntryOfAFullRing) {
  navigator.Ring().Push({std::string(kPumpPath), "Oldest", 3, 120});
  while (navigator.Ring().Count() < 100) navigator.Ring().Push({std::string(kPumpPath), "Seals", 1});
  // The jump pushes the frame being left onto a full ring, which drops the oldest entry, the very
  // one chosen here. The target must therefore be taken before the push.
  ChooseFromHistory(99, 1936);
  EXPECT_EQ(viewing.CurrentFrame().number, 3);
  EXPECT_EQ(viewing.ScrollPosition(), 120);
  EXPECT_EQ(navigator.Ring().Back(1).frameTitle, "Welcome");

  ChooseFromHistory(0, 2);
  EXPECT_EQ(navigator.Ring().Count(), 100);
  ChooseFromHistory(2, 1);
  EXPECT_EQ(viewing.CurrentFrame().number, 1);
  EXPECT_EQ(navigator.Ring().Count(), 97);
}

TEST_F(Tools, ABookmarkThatIsRefusedOrCannotBeWrittenLeavesItsDialogOpen) {
  Write(kBookmarkFile, Count(1) + BookmarkBytes("ANN", "Oil", "Oil", kPumpPath, 3, ""));
  InBookmarkDialog(2433, [&](QWidget& dialog) {
    auto& field = Control<TextField>(dialog, 4031);
    // An empty description and one that differs from "Oil" only in case are refused for what they
    // are; "start" gets as far as the write and fails with U0003.
    for (const char* description : {"", "OIL", "start"}) {
      // Lives for one pass of the loop, so the disk takes writes again when the press below
      // repeats "start".
      const test::FullDisk full;
      field.SetText(description);
      Press(dialog, 4032);
    }
    EXPECT_TRUE(dialog.isVisible());
    Press(dialog, 4032);
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_THAT(boxes.Take(),
              ElementsAre("You must enter a book mark description.", testing::HasSubstr("duplicate"), "U0003"));
  EXPECT_THAT(Read(kBookmarkFile), testing::EndsWith(BookmarkBytes("ANN", "start", "Welcome", kPumpPath, 0, "Intro")));
}

TEST_F(Tools, RemovingBookmarksAsksAndEndsWithTheLast) {
  Write(kBookmarkFile, Count(2) + BookmarkBytes("ANN", "start", "Welcome", kPumpPath, 0, "Intro") +
                           BookmarkBytes("ANN", "Oil", "Oil", kPumpPath, 3, ""));
  // Only the first question is answered No. Later ones get the default of the boxes, under which
  // the removal goes ahead.
  boxes.answers = {Answer::No};
  InBookmarkDialog(2432, [&](QWidget& dialog) {
    auto& list = Control<ListBox>(dialog, 4027);
    EXPECT_EQ(Control<TextField>(dialog, 4026).Text(), "Welcome");
    Press(dialog, 4029);
    EXPECT_EQ(list.SelectedLine(), "start");
    Press(dialog, 4029);
    EXPECT_EQ(Control<TextField>(dialog, 4026).Text(), "");
    EXPECT_TRUE(dialog.isVisible());
    // Nothing is selected after a removal, so a line has to be chosen before the next press.
    list.Select(0);
    Press(dialog, 4029);
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(Read(kBookmarkFile), Count(0));
}

TEST_F(Tools, ABookmarkOnALostDriveOffersAReassignmentAndThenFollowsIt) {
  Write("d:/$a!/pump.kdx", kPumpText);
  GoToOnlyBookmark("q:/$a!/pump.kdx", [] {
    WhenDialogOpens([](QWidget& dialog) {
      EXPECT_EQ(Control<ListBox>(dialog, 7027).SelectedLine(), "Q");
      // Rows follow the alphabet from A at 0, so D is 'D' - 'A' = 3.
      Control<ListBox>(dialog, 7028).Select('D' - 'A');
      Press(dialog, 7029);
    });
  });
  EXPECT_THAT(boxes.Take(), ElementsAre("I0001", "Reassign drive Q: ?"));
  GoToOnlyBookmark("q:/$a!/pump.kdx");
  EXPECT_EQ(viewing.DocumentPath(), "d:/$a!/pump.kdx");
  EXPECT_EQ(viewing.CurrentFrame().number, 1);
  EXPECT_EQ(navigator.Ring().Count(), 1);

  // An ordinary link gets no offer, not even after a bookmark.
  navigator.GoToReference("!q:/pump.kdx", History::Push);
  // Ok is for the error box and No for the question, as no callback is registered for the drive
  // dialog that a yes would open.
  boxes.answers = {Answer::Ok, Answer::No};
  GoToOnlyBookmark("q:/gone.kdx");
  EXPECT_THAT(boxes.Take(), ElementsAre("I0001", "F0004",
                                        "Actual reference is to drive Q:,\r\nwhich has been reassigned to drive D:."
                                        "\r\n\r\nReassign drive Q: ?"));
}

TEST_F(Tools, CancelInTheDriveDialogAsksAndRestoresTheMap) {
  // The position stands for the drive and the letter for its target: index 2, drive C, holds d,
  // which gives the single entry C -> D.
  Write("C:/VORN/etc/ANN.asg", "abddefghijklmnopqrstuvwxyz");
  tools.LoadUserFiles();
  // Yes confirms the deletion and No keeps the dialog open on Escape. The third question, from
  // button 7030, gets the default and lets the dialog close.
  boxes.answers = {Answer::Yes, Answer::No};
  WhenDialogOpens([&](QWidget& dialog) {
    auto& reassignments = Control<ListBox>(dialog, 7026);
    Control<ListBox>(dialog, 7028).Select(1);
    Control<ListBox>(dialog, 7027).Select(2);
    Control<ListBox>(dialog, 7028).Select(2);
    reassignments.Select(0);
    EXPECT_EQ(reassignments.SelectedLine(), "C -> D");
    Press(dialog, 7031);
    EXPECT_EQ(reassignments.count(), 0);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    Press(dialog, 7030);
  });
  tools.RunCommand(Command::ReassignDrives);
  // Saving writes the map held in memory, so the unchanged file below shows that cancelling
  // brought C -> D back after its deletion.
  WhenDialogOpens([](QWidget& dialog) {
    Press(dialog, 7033);
    Press(dialog, 7030);
  });
  tools.RunCommand(Command::ReassignDrives);
  EXPECT_THAT(boxes.Take(), ElementsAre("Delete drive reassignment for drive C: ?", "Ignore all changes?",
                                        "Ignore all changes?", "Drive reassignments saved to disk."));
  EXPECT_EQ(Read("C:/VORN/etc/ANN.asg"), "abddefghijklmnopqrstuvwxyz");
}

TEST_F(Tools, ADriveMapThatIsALinkStaysAndSavingItIsReported) {
  // Loaded before the link is planted, so that only the save meets it.
  tools.LoadUserFiles();
  const test::PlantedLink link = PlantLink("C:/VORN/etc/ANN.asg");
  WhenDialogOpens([](QWidget& dialog) {
    Control<ListBox>(dialog, 7027).Select(2);
    Control<ListBox>(dialog, 7028).Select(3);
    Press(dialog, 7033);
    Press(dialog, 7030);
  });
  tools.RunCommand(Command::ReassignDrives);
  EXPECT_THAT(boxes.Take(), ElementsAre("Problem writing drive reassignments to disk.", "Ignore all changes?"));
  EXPECT_EQ(link.Changes(), "");
}

TEST_F(Tools, ANoteThatCannotBeWrittenStaysInItsDialog) {
  WhenDialogOpens([&](QWidget& dialog) {
    auto& field = Control<TextArea>(dialog, 2726);
    QTest::keyClicks(&field, "one");
    QTest::keyClick(&field, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(&field, "two");
    {
      const test::FullDisk full;
      Press(dialog, 2731);
    }
    EXPECT_TRUE(dialog.isVisible());
    // A failed write must not leave the note in memory as if it had been saved.
    EXPECT_FALSE(tools.FrameHasNote());
    Press(dialog, 2731);
    EXPECT_FALSE(dialog.isVisible());
  });
  tools.RunCommand(Command::WriteNote);
  EXPECT_THAT(boxes.Take(), ElementsAre("U0003"));
  EXPECT_EQ(Read(kPublicNoteFile), Count(1) + NoteBytes("ann", 1, "Intro", "Welcome") + NoteText("one\r\ntwo"));
}

TEST_F(Tools, ANoteOrAReportWhoseFileAnotherUserKeepsLockedFailsWithinSecondsAndStaysInItsDialog) {
  namespace fs = std::filesystem;
  using Lock = test::LockOfAnotherUser;
  // The log has to exist so that the other user can lock it, and its old text shows later that the
  // report is appended.
  Write("C:/VORN/reports/PROBLOG.RPT", "earlier\r\n");
  const HostPath etc = *files.ToHost("C:/VORN/etc");
  const HostPath log = *files.ToHost("C:/VORN/reports/PROBLOG.RPT");
  for (const HostPath& path : {etc, log}) {
    // The lock's holder runs as another user and must be able to open both paths in order to lock
    // them.
    test::OpenTheWayTo(path);
    fs::permissions(path, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
  }
  const auto failsWithinSeconds = [](QWidget& dialog, int button) {
    const auto start = std::chrono::steady_clock::now();
    Press(dialog, button);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestLockWait + std::chrono::seconds(2));
    EXPECT_TRUE(dialog.isVisible());
  };

  // The note is held up by a lock on the directory `etc`, not on the note file.
  std::optional<Lock> other(std::in_place, etc, Lock::Kind::Exclusive);
  // The skip returns from the enclosing function, so it has to stand in the test body rather than
  // in a callback.
  if (!other->Unavailable().empty()) GTEST_SKIP() << other->Unavailable();
  WhenDialogOpens([&](QWidget& dialog) {
    Control<TextArea>(dialog, 2726).SetText("Seal kit in bay 4");
    failsWithinSeconds(dialog, 2731);
    other.reset();
    Press(dialog, 2731);
    EXPECT_FALSE(dialog.isVisible());
  });
  tools.RunCommand(Command::WriteNote);
  ASSERT_EQ(boxes.shown.size(), 1U);
  EXPECT_THAT(boxes.shown[0].text, testing::HasSubstr("Public.udn cannot be written:\n" + InUse().message));
  boxes.shown.clear();
  EXPECT_THAT(Read(kPublicNoteFile), testing::HasSubstr("Seal kit in bay 4"));

  other.emplace(log, Lock::Kind::Shared);
  WhenDialogOpens([&](QWidget& form) {
    Control<TextArea>(form, 2628).SetText("Torque missing");
    failsWithinSeconds(form, 1);
    other.reset();
    Press(form, 1);
  });
  tools.RunCommand(Command::ReportErrors);
  EXPECT_THAT(boxes.Take(), ElementsAre("Could not create file: C:/VORN\\reports\\PROBLOG.RPT\n" + InUse().message));
  EXPECT_THAT(Read("C:/VORN/reports/PROBLOG.RPT"), testing::StartsWith("earlier\r\n\r\nPROBLEM REPORT ENTRY"));
}

TEST_F(Tools, NotesAreFollowedAndRemovingTheLastEndsTheDialog) {
  // Note records count frames from 1: the 4 here is the frame whose number is 3 below. In the
  // file, the records come before the texts.
  const std::string onOil = NoteBytes("ann", 4, "Not Available", "Oil");
  Write(kPrivateNoteFile, Count(2) + onOil + onOil + NoteText("one") + NoteText("two"));
  tools.LoadUserFiles();
  WhenDialogOpens([](QWidget& dialog) {
    Control<ListBox>(dialog, 1712).Select(1);
    Press(dialog, 2732);
  });
  tools.RunCommand(Command::WriteNote);
  EXPECT_EQ(viewing.CurrentFrame().number, 3);

  boxes.answers = {Answer::Cancel};
  WhenDialogOpens([](QWidget& dialog) {
    // The cancelled first request leaves "one" in place, the second removes it and brings up
    // "two", and the third removes that and closes the dialog.
    for (const char* shown : {"one", "one", "two"}) {
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(Control<TextArea>(dialog, 2726).Text(), shown);
      Press(dialog, 2724);
    }
    EXPECT_FALSE(dialog.isVisible());
  });
  tools.RunCommand(Command::WriteNote);
  EXPECT_THAT(boxes.Take(), ElementsAre("Remove Private User Defined Private Note For\nThis Frame?",
                                        "Private User Defined Note Remove Request Ignored.", _, _));
  EXPECT_EQ(Read(kPrivateNoteFile), Count(0));
}

TEST_F(Tools, TheReportFormStaysOpenAfterAFailureAndAfterSaveToDrive) {
  WhenDialogOpens([&](QWidget& form) {
    EXPECT_EQ(Control<TextField>(form, 2629).Text(), "Pump manual");
    Control<TextArea>(form, 2628).SetText("Torque missing");
    {
      const test::FullDisk full;
      Press(form, 1);
    }
    WhenDialogOpens([](QWidget& drives) {
      Press(drives, 1437);
      Press(drives, 1);
    });
    Press(form, 2631);
    EXPECT_TRUE(form.isVisible());
    Press(form, 1);
  });
  tools.RunCommand(Command::ReportErrors);
  EXPECT_THAT(boxes.Take(), ElementsAre("Could not create file: C:/VORN\\reports\\PROBLOG.RPT",
                                        "Please insert a formatted floppy into drive B:"));
  EXPECT_THAT(Read("B:/problog.rpt"), testing::HasSubstr("Torque missing"));
  // The log holds two entries and the floppy one: saving to the drive adds to the log as well, and
  // the last press adds again. The failed attempt left nothing.
  EXPECT_EQ(Read("C:/VORN/reports/PROBLOG.RPT").size(), 2 * Read("B:/problog.rpt").size());
}

TEST_F(Tools, CancelAtTheDisketteQuestionLeavesTheDriveDialogOpen) {
  Write(kBookmarkFile, "marks");
  boxes.answers = {Answer::Cancel};
  WhenDialogOpens([&](QWidget& dialog) {
    Press(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_THAT(files.List("A:/").files, IsEmpty());
    Press(dialog, 1);
    EXPECT_FALSE(dialog.isVisible());
  });
  tools.RunCommand(Command::CopyToDiskette);
  EXPECT_EQ(Read("A:/ANN.bmk"), "marks");
}

}  // namespace
}  // namespace vorn::reader
