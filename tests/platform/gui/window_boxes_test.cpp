/*
 * Drives the message boxes of WindowBoxes, and the waiting dialog it shows for a locked file, as a
 * user would. Boxes block their caller, so each test first hands test::WhenDialogOpens a handler
 * that inspects the box and presses a key, and then raises the box. Reports wait in a queue while
 * a BoxHold exists and come up later from the event loop, whereas questions open at once; the
 * tests record the texts in the order seen to prove this.
 */
#include "platform/gui/window_boxes.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "platform/dos/lock_wait.h"
#include "platform/gui/qt_text.h"
#include "tests/support/gui_test.h"
#include "tests/support/other_user.h"
#include "tests/support/scratch.h"

namespace vorn {
namespace {

TEST(WindowBoxes, EscapeCancelsButNeverAnswersNo) {
  for (const auto& [buttons, answer] :
       {std::pair(Buttons::YesNo, Answer::Yes), {Buttons::YesNoCancel, Answer::Cancel}}) {
    test::WhenDialogOpens([](QWidget& box) {
      QTest::keyClick(&box, Qt::Key_Escape);
      // With Yes and No alone, Escape leaves the box open, and Return then gives Yes. With a
      // Cancel button, Escape has already closed it.
      if (box.isVisible()) QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(WindowBoxes().Ask("Save changes?", "", buttons), answer);
  }
}

TEST(WindowBoxes, ALongPathBreaksWithinTheScreenAndIsCopiedWhole) {
  const std::string path = "C:/VORN/" + std::string(300, 'x') + ".sty";
  test::WhenDialogOpens([&](QWidget& box) {
    EXPECT_LE(box.sizeHint().width(), box.screen()->availableGeometry().width());
    QTest::keySequence(&box, QKeySequence::Copy);
    // The breaks that make the path fit the screen must not get into the copy.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "The style sheet " + path + " is missing.");
    QTest::keyClick(&box, Qt::Key_Return);
  });
  WindowBoxes().Tell("The style sheet " + path + " is missing.", "Processing Error");
}

std::string TextOf(const QWidget& box) {
  const auto* message = qobject_cast<const QMessageBox*>(&box);
  return message ? message->text().toStdString() : "";
}

// Counts the visible dialogs among the top-level windows, so message boxes and the waiting dialog
// both count, but plain windows do not.
int BoxesUp() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return static_cast<int>(std::ranges::count_if(
      windows, [](const QWidget* window) { return window->isVisible() && qobject_cast<const QDialog*>(window); }));
}

TEST(WindowBoxes, ReportsWaitForTheHoldAndForEachOtherAndComeOneAtATime) {
  WindowBoxes boxes;
  {
    const BoxHold hold(boxes);
    // As a coded message comes, with a Cancel that its caller does not act on.
    EXPECT_EQ(boxes.Show({"first", "", Buttons::OkCancel}), Answer::Ok);
    const BoxHold inner(boxes);
    boxes.Tell("second", "");
  }
  // Letting go of the holds opens nothing by itself; the queue is worked off once Settle runs the
  // event loop.
  EXPECT_EQ(BoxesUp(), 0) << "a box opened within the work that raised it";

  std::vector<std::string> seen;
  // A std::function, since the handler has to name itself to be set again for the next box.
  std::function<void(QWidget&)> answer = [&](QWidget& box) {
    seen.push_back(TextOf(box));
    EXPECT_EQ(BoxesUp(), 1) << seen.back();
    // Raised while "first" is still up, this report must neither open over it nor overtake
    // "second".
    if (seen.size() == 1) boxes.Tell("third", "");
    if (seen.size() < 3) test::WhenDialogOpens(answer);
    QTest::keyClick(&box, Qt::Key_Return);
  };
  test::WhenDialogOpens(answer);
  test::Settle();
  EXPECT_THAT(seen, testing::ElementsAre("first", "second", "third"));
}

TEST(WindowBoxes, AQuestionIsAskedAtOnceAfterTheReportsThatNothingHolds) {
  WindowBoxes boxes;
  std::vector<std::string> seen;
  {
    const BoxHold hold(boxes);
    boxes.Tell("before", "");
    test::WhenDialogOpens([&](QWidget& box) {
      seen.push_back(TextOf(box));
      QTest::keyClick(&box, Qt::Key_Return);
    });
    // The hold keeps "before" back but not the question, whose caller cannot go on without the
    // answer.
    EXPECT_TRUE(boxes.Confirm("Go on?", ""));
    // A caller that acts on Cancel gets the answer that was given, not OK.
    test::WhenDialogOpens([&](QWidget& box) {
      seen.push_back(TextOf(box));
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_EQ(boxes.Ask("Remove the note?", "", Buttons::OkCancel), Answer::Cancel);
  }
  EXPECT_THAT(seen, testing::ElementsAre("Go on?", "Remove the note?"));
  // Nothing holds this one, so what waits comes first.
  const auto answer = [&](QWidget& box) {
    seen.push_back(TextOf(box));
    QTest::keyClick(&box, Qt::Key_Return);
  };
  // The first box to open here is "before". Its handler sets the one for "Again?" before it
  // presses Return, so that the question does not open without anyone to answer it.
  test::WhenDialogOpens([&](QWidget& box) {
    test::WhenDialogOpens(answer);
    answer(box);
  });
  EXPECT_TRUE(boxes.Confirm("Again?", ""));
  EXPECT_THAT(seen, testing::ElementsAre("Go on?", "Remove the note?", "before", "Again?"));
}

// Whatever a file or a peer puts into a box, it stays on the screen with its buttons and is laid out at once.
TEST(WindowBoxes, AHugeTextLosesItsMiddleButIsCopiedWhole) {
  const std::string path = "C:/VORN/" + std::string(300'000, 'x') + ".kdx";
  std::string lines;
  std::string copied;
  for (int line = 1; line <= 200; ++line) {
    lines += "Line " + std::to_string(line) + " of the text\r\n";
    // The copy is expected with bare line feeds, although the text was given with carriage
    // returns.
    copied += "Line " + std::to_string(line) + " of the text\n";
  }
  std::string words;
  for (int word = 0; word < 400'000; ++word) words += "word ";
  for (const auto& [text, given] :
       {std::pair("The path " + path + " is too long.", "The path " + path + " is too long."),
        {lines, copied},
        {words, words}}) {
    for (const Buttons buttons : {Buttons::Ok, Buttons::OkCancel}) {
      test::WhenDialogOpens([&](QWidget& box) {
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(box.sizeHint().width(), screen.width());
        EXPECT_LE(box.sizeHint().height(), screen.height());
        // A text may be shown in an edit field, which then takes the copy key; otherwise the box
        // itself does.
        auto* edit = box.findChild<QPlainTextEdit*>();
        QTest::keySequence(edit ? static_cast<QWidget*>(edit) : &box, QKeySequence::Copy);
        EXPECT_EQ(FromQt(QGuiApplication::clipboard()->text()), given);
        QTest::keyClick(&box, Qt::Key_Return);
      });
      // The caption is overlong too, and must not widen the box beyond the screen either.
      WindowBoxes().Ask(text, "C:/VORN/" + std::string(1000, 'c'), buttons);
    }
  }
}

// A problem log on which another user holds a shared lock, and boxes that stand over the waits for it.
class LockedLog : public testing::Test {
 protected:
  void SetUp() override {
    if (!other.Unavailable().empty()) GTEST_SKIP() << other.Unavailable();
  }

  static HostPath SharedLog(const test::Scratch& folder) {
    namespace fs = std::filesystem;
    HostPath log = folder.Write("PROBLOG.RPT", "");
    // The other user may read the log but not write to it; a shared lock is still enough to make
    // the append fail.
    fs::permissions(log, fs::perms(0644));
    test::OpenTheWayTo(log);
    fs::permissions(folder.Path(), fs::perms(0755));
    return log;
  }

  // The order of these members matters: each is built from those above it, and they are destroyed
  // in reverse, so the waiting scope ends before its boxes do and the lock goes before the folder.
  const test::Scratch folder;
  const HostPath log = SharedLog(folder);
  const test::LockOfAnotherUser other{log, test::LockOfAnotherUser::Kind::Shared};
  WindowBoxes boxes;
  const LockWaitingScope waiting{boxes};
};

TEST_F(LockedLog, AWaitForALockStandsOverTheWindowsWithACancelUnlessBoxesAreHeld) {
  using Clock = std::chrono::steady_clock;
  // Tries one append, which must be refused as in use, and returns how long that took. The time
  // tells a wait that was cancelled from one that ran its full course.
  const auto refusedAfter = [&] {
    const auto start = Clock::now();
    const Status appended = AppendHostFile(log, "entry", kSharedFile);
    EXPECT_FALSE(appended);
    if (!appended) {
      EXPECT_EQ(appended.Failure().code, InUse().code);
    }
    return Clock::now() - start;
  };

  std::string shown;
  test::WhenDialogOpens([&](QWidget& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) shown += label->text().toStdString();
    test::Press(dialog, 2);
  });
  EXPECT_LT(refusedAfter(), kLongestLockWait / 2);
  EXPECT_EQ(shown, "Another program is using PROBLOG.RPT.\nWaiting for it to finish...");
  EXPECT_EQ(BoxesUp(), 0);

  // Work that the dialog's event loop runs may wait too; it waits without a dialog of its own.
  test::WhenDialogOpens([&](QWidget& dialog) {
    // This second wait starts inside the handler of the first one's dialog. It lasts the full
    // time, and the outer dialog must still be up afterwards to be cancelled.
    EXPECT_GE(refusedAfter(), kLongestLockWait);
    EXPECT_TRUE(dialog.isVisible());
    test::Press(dialog, 2);
  });
  // The time is of no use here, as it includes the inner wait; the call still checks that the
  // append is refused.
  refusedAfter();
  EXPECT_EQ(BoxesUp(), 0);

  // While a window is laid out, nothing opens over it: the wait runs its course.
  const BoxHold hold(boxes);
  EXPECT_GE(refusedAfter(), kLongestLockWait);
  EXPECT_EQ(BoxesUp(), 0);
  // None of the four refused appends may have left a byte behind.
  EXPECT_EQ(folder.Read(log), "");
}

TEST_F(LockedLog, AReportThatAwaitsItsTurnComesAfterTheWaitForALockAndNotWithinIt) {
  {
    const BoxHold hold(boxes);
    boxes.Tell("report", "");
  }
  // Its turn is posted; the work that let go of the hold then waits for a lock.
  bool waited = false;
  std::vector<std::string> seen;
  std::function<void(QWidget&)> answer = [&](QWidget& dialog) {
    // The report is a QMessageBox and the waiting dialog is not, which is how the handler tells
    // them apart.
    if (qobject_cast<QMessageBox*>(&dialog)) {
      seen.push_back((waited ? "after: " : "within: ") + TextOf(dialog));
      return QTest::keyClick(&dialog, Qt::Key_Return);
    }
    seen.emplace_back("wait");
    // Set again before the pause, so that a report opening too early would be caught and recorded
    // as "within: report".
    test::WhenDialogOpens(answer);
    // Runs the event loop while the wait is still on, which gives the posted report every chance
    // to come up too soon.
    QTest::qWait(200);
    test::Press(dialog, 2);
  };
  test::WhenDialogOpens(answer);
  EXPECT_FALSE(AppendHostFile(log, "entry", kSharedFile));
  waited = true;
  // With the wait over, the event loop may now bring up the report.
  test::Settle();
  EXPECT_THAT(seen, testing::ElementsAre("wait", "after: report"));
  EXPECT_EQ(BoxesUp(), 0);
}

}  // namespace
}  // namespace vorn
