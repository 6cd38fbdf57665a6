#include "platform/gui/window_boxes.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/gui_test.h"

namespace vorn {
namespace {

TEST(WindowBoxes, EscapeCancelsButNeverAnswersNo) {
  for (const auto& [buttons, answer] :
       {std::pair(Buttons::YesNo, Answer::Yes), {Buttons::YesNoCancel, Answer::Cancel}}) {
    test::WhenDialogOpens([](QWidget& box) {
      QTest::keyClick(&box, Qt::Key_Escape);
      if (box.isVisible()) QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(WindowBoxes().Ask("Save changes?", "", buttons), answer);
  }
}

}  // namespace
}  // namespace vorn
