/*
 * Opens the About box on a test host, reads its labels from inside the running dialog, and clicks
 * beside and on the icon to see which click brings up the build time.
 */
#include "lib/ui/about_box.h"

#include <gmock/gmock.h>

#include <QLabel>
#include <QTest>

#include "tests/support/gui_test.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

TEST(AboutBox, ReportsTheMachineAndShowsTheBuildTimeOnlyForAClickOnTheIcon) {
  test::TestHost test;
  test::WhenDialogOpens([&](QWidget& box) {
    EXPECT_THAT(test::Control<QLabel>(box, 10144).text().toStdString(),
                testing::AnyOf("CPU: 80486 Mode: Enhanced", "CPU: unknown Mode: Enhanced"));
    EXPECT_THAT(test::Control<QLabel>(box, 10125).text().toStdString(), testing::StartsWith("Disk (drive C:) "));
    // The icon's label has neither an object name nor a text, so it is recognised by that.
    const QLabel* icon = nullptr;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      if (label->objectName().isEmpty() && label->text().isEmpty()) icon = label;
    }
    ASSERT_TRUE(icon);
    // The clicks go to the box itself, at the icon's coordinates. This one lands 4 pixels beyond
    // the lower right corner and must show nothing.
    QTest::mouseClick(&box, Qt::LeftButton, {}, icon->geometry().bottomRight() + QPoint(4, 4));
    EXPECT_TRUE(test.boxes.shown.empty());
    QTest::mouseClick(&box, Qt::LeftButton, {}, icon->geometry().center());
    ASSERT_EQ(test.boxes.shown.size(), 1U);
    EXPECT_EQ(test.boxes.shown[0].caption, "Application built");
    EXPECT_THAT(test.boxes.shown[0].text,
                testing::MatchesRegex("(Mon|Tue|Wed|Thu|Fri|Sat|Sun) [A-Z][a-z]{2} [ 123][0-9] [0-9:]{8} [0-9]{4}"));
    test::Press(box, 1);
  });
  ShowAboutBox(nullptr, test.host, "Fenwright Application", "VORN Authoring Application");
}

}  // namespace
}  // namespace vorn
