/*
 * Drives a Viewer whose frame is the test fixture itself, so what the viewer asks its frame to
 * show or do ends up in the fixture's fields. Messages and started programs are collected by the
 * test host. Tests open picture files or activate hot spots and then compare these records with
 * the viewer's history.
 */
#include "zoom/viewer.h"

#include <gmock/gmock.h>

#include "platform/gui/controls.h"
#include "tests/support/gui_test.h"
#include "tests/support/test_host.h"
#include "tests/zoom/fixtures.h"
#include "zoom/dialogs.h"

namespace vorn::zoom {
namespace {

using testing::ElementsAre;

class ViewerTest : public testing::Test, public test::TestHost, public ViewerFrame {
 protected:
  void ShowPicture(std::string_view name, const std::optional<ViewRegion>& /*region*/) override { picture = name; }
  void Exit() override { ++exits; }

  // Takes the kind as a plain number, so that older numbers and ones such as 99 can be tried too.
  void Activate(int kind, std::string text) {
    viewer.ActivateZoomHotSpot(RectangleSpot({}, static_cast<PictureHotSpotKind>(kind), std::move(text)));
  }

  std::string picture;
  int exits = 0;
  // Declared last: the fields its callbacks write to are built before it and outlive it.
  Viewer viewer{host, *this};
};

TEST_F(ViewerTest, HotSpotsOfTheOlderKindsActAsTheCurrentOnes) {
  // Kinds 1 to 5 must act as 3042 to 3046 do. The exchanges empty the records, so the second round
  // cannot pass on what the first left.
  for (const int first : {1, 3042}) {
    Activate(first, "Mind the gap");
    Activate(first + 1, "");
    Activate(first + 2, "tool -x");
    Activate(first + 3, "detail.g4 -UL");
    Activate(first + 4, "!manual.kdx!#2");
    EXPECT_THAT(boxes.Take(), ElementsAre("Mind the gap", "Function not implemented yet"));
    EXPECT_THAT(std::exchange(starts.commandLines, {}),
                ElementsAre("tool -x", "C:/VORN/programs/foliolite -userid32767 !manual.kdx!#2"));
    EXPECT_EQ(std::exchange(picture, ""), "detail.g4");
    EXPECT_EQ(exits, 0);
  }
  // These four kinds each end the viewer, and one of them starts a program as well.
  for (const int kind : {6, 3047, 3048, 99}) Activate(kind, "#1");
  EXPECT_EQ(exits, 4);
  EXPECT_EQ(starts.commandLines.size(), 1U);
}

TEST_F(ViewerTest, PagesTurnEvenWhenTheHistoryIsFull) {
  Write("a.pic", PictureFileOf("a.g4", "Sheet A", {}, "b.Pic"));
  Write("b.pic", PictureFileOf("b.g4", "Sheet B", {}, "a.pic"));
  viewer.OpenZoomCommandLine("a.pic");
  viewer.PreviousPage();
  EXPECT_THAT(boxes.Take(), ElementsAre("There is no previous page image specified"));
  // 129 turns are one more than the history holds, and an odd number of turns from a.pic ends on
  // b.pic.
  for (int turn = 0; turn < 129; ++turn) viewer.NextPage();
  EXPECT_EQ(picture, "b.g4");
  EXPECT_EQ(viewer.ZoomHistory().size(), 128U);
}

TEST_F(ViewerTest, NothingOfAPictureFileOutlastsAFailedOpen) {
  // The next page is named together with a switch, and its file does not exist. The failed turn
  // must clear the picture file and markers of a.pic, yet leave a.pic in the history for Back.
  Write("a.pic", PictureFileOf("a.g4", "Sheet A", {RectangleSpot({})}, "absent.pic -XOFF 101"));
  viewer.OpenZoomCommandLine("a.pic");
  viewer.NextPage();
  EXPECT_THAT(boxes.Take(), ElementsAre("absent.pic -XOFF 101", "F0004"));
  EXPECT_EQ(picture, "");
  EXPECT_EQ(viewer.Picture(), PictureFile());
  EXPECT_EQ(viewer.Markers(), nullptr);
  viewer.Back();
  EXPECT_EQ(picture, "a.g4");
}

TEST_F(ViewerTest, TheHistoryDialogListsTheNewestFirstAndGoingBackForgetsThem) {
  Write("a.pic", PictureFileOf("a.g4", "Sheet A"));
  viewer.OpenZoomCommandLine("a.pic");
  // The history holds the pictures that were left, not e.g4, which is showing. Newest first that
  // is d, c, b and Sheet A, so lines count from 0 to 3.
  for (const char* name : {"b.g4", "c.g4", "d.g4", "e.g4"}) Activate(3045, name);
  const auto choose = [&](size_t line, const char* text, int button) {
    // Set up before the dialog opens, because ShowHistoryDialog comes back only once a button has
    // closed it.
    test::WhenDialogOpens([&](QWidget& dialog) {
      auto& list = test::Control<ListBox>(dialog, 5059);
      list.Select(line);
      EXPECT_EQ(list.SelectedLine(), text);
      test::Press(dialog, button);
    });
    ShowHistoryDialog(nullptr, viewer);
    return std::pair(picture, viewer.ZoomHistory().size());
  };
  using State = std::pair<std::string, size_t>;
  // Button 5056 shows the chosen picture and keeps all four entries. 5055 goes back to b.g4 and
  // drops it and the newer ones, leaving Sheet A. 5057 empties the history and leaves the picture
  // as it is.
  EXPECT_EQ(choose(3, "Sheet A", 5056), State("a.g4", 4));
  EXPECT_EQ(choose(2, "b.g4", 5055), State("b.g4", 1));
  EXPECT_EQ(choose(0, "Sheet A", 5057), State("b.g4", 0));
}

}  // namespace
}  // namespace vorn::zoom
