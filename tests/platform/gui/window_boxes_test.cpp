#include "platform/gui/window_boxes.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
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

TEST(WindowBoxes, ALongPathBreaksWithinTheScreenAndIsCopiedWhole) {
  const std::string path = "C:/VORN/" + std::string(300, 'x') + ".sty";
  test::WhenDialogOpens([&](QWidget& box) {
    EXPECT_LE(box.sizeHint().width(), box.screen()->availableGeometry().width());
    QTest::keySequence(&box, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "The style sheet " + path + " is missing.");
    QTest::keyClick(&box, Qt::Key_Return);
  });
  WindowBoxes().Tell("The style sheet " + path + " is missing.", "Processing Error");
}

}  // namespace
}  // namespace vorn
