/*
 * Writes small documents, opens the frame selector on them, and checks what it lists and returns.
 * The first test goes through SelectFrameLabel, which reads a file and hands back a label and a
 * reference; the second through GoToSelectedFrame, which takes ready frames and has the host
 * follow the reference.
 */
#include "lib/ui/frame_selector.h"

#include <gmock/gmock.h>

#include "platform/gui/controls.h"
#include "tests/support/gui_test.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

TEST(FrameSelector, ListsLabelledFramesAndChoosesOnlyOnOk) {
  test::TestHost test;
  const std::string longLabel = "C_" + std::string(50, 'W');
  // The frames are numbered in document order: b is #1, a is #2, the one without a label #3 and
  // the long one #4. The list sorts by label, shows labels in capitals and leaves out #3, so it
  // has three lines and starts with A (#2).
  test.Write("doc.kdx", "<FILE><FRAME LABEL=b></FRAME><FRAME LABEL=a></FRAME><FRAME></FRAME><FRAME LABEL='" +
                            longLabel + "'></FRAME></FILE>");
  test::WhenDialogOpens([&](QWidget& dialog) {
    auto& list = test::Control<ListBox>(dialog, 13324);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.SelectedLine(), "A (#2)");
    EXPECT_GE(list.viewport()->width(),
              list.fontMetrics().horizontalAdvance(QString::fromStdString(longLabel + " (#4)")))
        << "a long label must not hide its frame number";
    list.Select(1);
    test::Press(dialog, 1);
  });
  const SelectedFrame chosen = SelectFrameLabel(nullptr, test.host, "doc.kdx").value();
  EXPECT_EQ(chosen.label, "B");
  EXPECT_EQ(chosen.reference, "#1");

  test::WhenDialogOpens([](QWidget& dialog) { test::Press(dialog, 2); });
  EXPECT_FALSE(SelectFrameLabel(nullptr, test.host, "doc.kdx"));
  EXPECT_FALSE(SelectFrameLabel(nullptr, test.host, "missing.kdx"));
  EXPECT_THAT(test.boxes.Take(), testing::ElementsAre("Could not open kdx file"));

  // The caller may hold unsaved work, so this must not end the program.
  test.Write("malformed.kdx", "<FILE><FRAME LABEL=a><P ALIGN></FRAME></FILE>");
  // Bad markup is reported in two messages and gives no frame, just as a missing file gives one
  // message and no frame.
  EXPECT_FALSE(SelectFrameLabel(nullptr, test.host, "malformed.kdx"));
  EXPECT_THAT(test.boxes.Take(), testing::ElementsAre("W0006", "Could not generate frame index file"));
}

// Of two frames with one label, either line leads where a link with that label would.
TEST(FrameSelector, FollowsTheFirstOfEqualLabelsAndNothingOnCancel) {
  test::TestHost test;
  FramesArray frames = FramesArray::Sort({{"X", 0, 0}, {"", 10, 1}, {"X", 20, 2}, {"A", 30, 3}});
  // Which X the lookup finds is asked here, not assumed. Numbers start at 0 and references at 1,
  // hence the + 1.
  const std::string first = Format("#%d", frames.FindFrameByLabel("X")->number + 1);
  for (const int line : {1, 2}) {
    test::WhenDialogOpens([&](QWidget& dialog) {
      auto& list = test::Control<ListBox>(dialog, 13324);
      EXPECT_EQ(list.count(), 3);
      list.Select(line);
      test::Press(dialog, 1);
    });
    GoToSelectedFrame(nullptr, test.host, frames);
  }
  test::WhenDialogOpens([](QWidget& dialog) { test::Press(dialog, 2); });
  GoToSelectedFrame(nullptr, test.host, frames);
  // There are two entries for three dialogs: the cancelled one followed nothing.
  EXPECT_THAT(test.followedReferences, testing::ElementsAre(first, first));
}

}  // namespace
}  // namespace vorn
