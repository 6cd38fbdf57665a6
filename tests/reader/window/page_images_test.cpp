/*
 * Checks the page image window that ShowPageImages opens beside the text of a frame. The fixture
 * writes image files and a manual with six frames, opens it and turns the page images on, so each
 * test starts with the page of frame 1 in view. Tests then step through frames or resize the
 * window and compare the page's view with the whole page.
 */
#include <gmock/gmock.h>

#include "reader/window/main_window.h"
#include "tests/support/gui_test.h"
#include "tests/support/page_file.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;

class PageImagesTest : public testing::Test, public test::TestHost {
 protected:
  PageImagesTest() {
    Write("docs/a.g4", test::PageFile({1000, 2000}));
    // A page with a header of 128-byte records.
    Write("docs/b.g4", test::CalsHeader({300, 200}) + test::PageFile({300, 200}).substr(kImageFileHeaderSize));
    // Begins like a bitmap but holds only zeros after that, so it exists and yet cannot be shown.
    Write("docs/c.bmp", "BM" + std::string(100, '\0'));
    Write("docs/manual.kdx",
          "<FILE><FRAME IMAGE='a.g4'>1</FRAME><FRAME IMAGE='A.G4'>2</FRAME><FRAME IMAGE='b.g4'>3</FRAME>"
          "<FRAME IMAGE='c.bmp'>4</FRAME><FRAME IMAGE='absent.g4'>5</FRAME><FRAME>6</FRAME></FILE>");
    window.resize(800, 600);
    window.show();
    window.StartupMessage("-userid1 !docs/manual.kdx!", true);
    // Measured before the page opens and takes its share of the width, so a test can tell that the
    // text got it back.
    textWidth = window.Text().width();
    Do(Command::ShowPageImages);
  }

  void Do(Command command) {
    window.RunCommand(command);
    test::Settle();
  }

  // Finds the page window by its type among all child widgets, hidden ones included, so it also
  // serves after the page was closed.
  PageCanvas& Page() const {
    for (QWidget* child : window.findChildren<QWidget*>()) {
      if (auto* page = dynamic_cast<PageCanvas*>(child)) return *page;
    }
    throw std::runtime_error("no page window");
  }
  bool ShowsWholePage() const { return Page().Shown().view == WholePage(Page().Page().Extent()); }
  void Zoom() const { Page().ShowView({10, 10, 12, 12}); }

  MainWindow window{host};
  int textWidth = 0;
};

TEST_F(PageImagesTest, ThePageFollowsTheFramesAndClosesAtOneWithoutIt) {
  // The text keeps the right quarter: it starts at 600 of 800.
  EXPECT_EQ(window.Text().mapTo(window.ClientArea(), QPoint()).x(), 600);
  EXPECT_TRUE(Page().PageLocator().isVisible());
  Zoom();
  // Frame 2 writes the name as A.G4, which must count as the same file as a.g4.
  Do(Command::NextFrame);
  EXPECT_FALSE(ShowsWholePage()) << "the same file keeps its zoom";
  Do(Command::NextFrame);
  EXPECT_EQ(Page().Shown().view, (Rect{0, 0, 300, 200}));

  Do(Command::NextFrame);
  Do(Command::NextFrame);
  EXPECT_THAT(boxes.Take(), ElementsAre("G0008", "F0004"));
  // An image that cannot be shown leaves the page window open but empty, without its locator.
  EXPECT_TRUE(Page().isVisible());
  EXPECT_FALSE(Page().PageLocator().isVisible());

  // Frame 6 has no image. Back at frame 5 the missing absent.g4 is not reported again, which shows
  // that page images stayed off.
  Do(Command::NextFrame);
  Do(Command::ShowPageImages);
  Do(Command::PreviousFrame);
  EXPECT_FALSE(Page().isVisible());
  EXPECT_EQ(window.Text().width(), textWidth);
  EXPECT_THAT(boxes.Take(), ElementsAre());
}

TEST_F(PageImagesTest, ResizingOrReopeningDropsTheZoom) {
  Zoom();
  window.resize(1000, 600);
  test::Settle();
  EXPECT_TRUE(ShowsWholePage());
  EXPECT_EQ(window.Text().width(), 250);

  Zoom();
  window.State().viewing.SetScrollPosition(40);
  // The command works as a switch: this call closes the page and takes the text back to its top,
  // the next one opens it unzoomed.
  Do(Command::ShowPageImages);
  EXPECT_FALSE(Page().PageLocator().isVisible());
  EXPECT_EQ(window.State().viewing.ScrollPosition(), 0);
  Do(Command::ShowPageImages);
  EXPECT_TRUE(ShowsWholePage());
  EXPECT_TRUE(Page().PageLocator().isVisible());
}

TEST_F(PageImagesTest, APageComesFromTheDocumentsOwnFolderBesideOneThatDiffersInCase) {
  home.Write("drive_c/Docs/other.kdx", "<FILE><FRAME IMAGE='a.g4'>1</FRAME></FILE>");
  // The same name as in "docs" but another size, so a view of 300 by 200 proves which folder was
  // read.
  home.Write("drive_c/Docs/a.g4", test::PageFile({300, 200}));
  ASSERT_EQ(window.State().navigator.GoToReference("!/Docs/other.kdx", History::Push), Outcome::Done);
  test::Settle();
  EXPECT_EQ(window.State().viewing.DocumentPath(), "c:/Docs/other.kdx");
  EXPECT_EQ(Page().Shown().view, (Rect{0, 0, 300, 200}));
  EXPECT_THAT(boxes.Take(), testing::IsEmpty());
}

TEST_F(PageImagesTest, CommandsForTheTextAloneWaitUntilThePageIsClosed) {
  // Has no effect while the page is open; once the page is closed, the same command hides the
  // panel.
  Do(Command::HidePanel);
  EXPECT_FALSE(window.State().viewing.Panel().currentPanel.hidden);
  Do(Command::ShowPageImages);
  Do(Command::HidePanel);
  EXPECT_TRUE(window.State().viewing.Panel().currentPanel.hidden);
}

}  // namespace
}  // namespace vorn::reader
