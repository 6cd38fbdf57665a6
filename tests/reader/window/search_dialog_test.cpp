/*
 * Runs the search dialog of a MainWindow on two small documents and checks its status line, its
 * list of hits and where it leads. InDialog() sets a handler and then opens the dialog, so the
 * handler's steps run while the command is still in progress. Results that outlive the dialog are
 * read from the window's viewing state afterwards.
 */
#include "reader/window/search_dialog.h"

#include <gmock/gmock.h>

#include <QTest>

#include "platform/gui/controls.h"
#include "reader/window/main_window.h"
#include "tests/support/gui_test.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

using test::Control;
using test::Press;
using testing::ElementsAre;

// The numbers by which the dialog's controls are looked up. The enum is unscoped so that they pass
// as plain integers.
enum Id {
  kSearch = 1,
  kCancel = 2,
  kFrameScope = 1933,
  kDomainScope = 1934,
  kFileScope = 1935,
  kPrimary = 2527,
  kSecondary = 2528,
  kHits = 2529,
  kGoTo = 2530,
  kStatus = 2531,
};

class SearchDialogTest : public testing::Test, protected test::TestHost {
 protected:
  SearchDialogTest() {
    // The document names all.lst as its domain, but the fixture does not write that file; a test
    // that needs the list writes it itself.
    Write("a.kdx", "<FILE DOMAIN=all.lst><FRAME LABEL=one>oil</FRAME><FRAME LABEL=two>seal oil</FRAME></FILE>");
    Write("b.kdx", "<FILE><FRAME LABEL=far>oil</FRAME></FILE>");
    window.StartupMessage("-userid3 !a.kdx", true);
  }

  void InDialog(std::function<void(QWidget&)> drive) {
    test::WhenDialogOpens(std::move(drive));
    window.RunCommand(Command::Search);
  }
  // The scope is chosen before the key is typed. A domain search goes on after this returns, so
  // its callers wait for the status.
  static void Search(QWidget& dialog, Id scope, std::string_view key) {
    Press(dialog, scope);
    Control<TextField>(dialog, kPrimary).SetText(key);
    Press(dialog, kSearch);
  }
  static std::string StatusOf(QWidget& dialog) { return Control<Label>(dialog, kStatus).text().toStdString(); }

  MainWindow window{host};
  Viewing& viewing = window.State().viewing;
};

TEST_F(SearchDialogTest, ComesBackWithItsListAndMarksTheVisitedFrame) {
  InDialog([&](QWidget& dialog) {
    EXPECT_FALSE(Control<QWidget>(dialog, kGoTo).isEnabled());
    Search(dialog, kFileScope, "oil");
    EXPECT_EQ(StatusOf(dialog), "Found in 2 frames");
    Press(dialog, kGoTo);
    EXPECT_THAT(boxes.Take(), ElementsAre("You must select a frame from the list box first."));
    Control<ListBox>(dialog, kHits).Select(1);
    Press(dialog, kGoTo);
    EXPECT_FALSE(dialog.isVisible());
  });
  // The frame search below finds "oil" at 17 in frame "one"; here "seal " stands before it, five
  // characters more, hence 22.
  EXPECT_THAT(viewing.SearchHits(), ElementsAre(22));

  InDialog([&](QWidget& dialog) {
    // The visited frame carries the mark in the column where other lines have a blank. Opening the
    // dialog again also clears the hits in the text.
    EXPECT_EQ(Control<ListBox>(dialog, kHits).SelectedLine(), "\xBBtwo  [2 of 2]");
    EXPECT_EQ(Control<ListBox>(dialog, kHits).item(0)->text(), " one  [1 of 2]");
    EXPECT_EQ(Control<TextField>(dialog, kPrimary).Text(), "oil");
  });
  EXPECT_TRUE(viewing.SearchHits().empty());
}

TEST_F(SearchDialogTest, AFrameSearchHasOneKeyAndEndsTheDialogOnlyWhenItFinds) {
  InDialog([&](QWidget& dialog) {
    Control<TextField>(dialog, kSecondary).SetText("other");
    // The word "seal" stands only in frame "two", so searching the shown frame fails and the
    // dialog stays open. This scope also hides and empties the second key.
    Search(dialog, kFrameScope, "seal");
    EXPECT_EQ(StatusOf(dialog), "Not Found");
    EXPECT_TRUE(Control<QWidget>(dialog, kSecondary).isHidden());
    EXPECT_EQ(Control<TextField>(dialog, kSecondary).Text(), "");
    Search(dialog, kFrameScope, "oil");
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_THAT(viewing.SearchHits(), ElementsAre(17));
}

TEST_F(SearchDialogTest, ADomainListThatCannotBeOpenedFindsNothing) {
  InDialog([&](QWidget& dialog) {
    // Fills the list first, so that the failed domain search has something to clear.
    Search(dialog, kFileScope, "oil");
    Search(dialog, kDomainScope, "oil");
    EXPECT_THAT(boxes.Take(), ElementsAre("P0009"));
    EXPECT_EQ(StatusOf(dialog), "Not Found");
    EXPECT_EQ(Control<ListBox>(dialog, kHits).count(), 0);
    EXPECT_FALSE(Control<QWidget>(dialog, kGoTo).isEnabled());
  });
}

TEST_F(SearchDialogTest, CancelStopsADomainSearchAndKeepsWhatItFound) {
  // The order matters: b.kdx comes first and has one hit, so a search stopped at its first hit
  // must end there.
  Write("all.lst", "b.kdx\na.kdx\n");
  InDialog([&](QWidget& dialog) {
    Search(dialog, kDomainScope, "oil");
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusOf(dialog) == "Found in 3 frames"; }, 60000));

    // Queued, so that Cancel is pressed from the event loop and not in the middle of inserting the
    // row.
    QObject::connect(
        Control<ListBox>(dialog, kHits).model(), &QAbstractItemModel::rowsInserted, &dialog,
        [&] { Press(dialog, kCancel); }, Qt::QueuedConnection);
    Press(dialog, kSearch);
    // The status of the previous search also began with "Found", so this wait relies on the new
    // search replacing it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusOf(dialog).starts_with("Found"); }, 60000));
    EXPECT_EQ(StatusOf(dialog), "Found in 1 frame");
    EXPECT_TRUE(dialog.isVisible());
    // Searching other files must not change the document on show; only Go To does.
    EXPECT_EQ(viewing.DocumentPath(), "c:/a.kdx");
    Press(dialog, kGoTo);
  });
  EXPECT_EQ(viewing.DocumentPath(), "c:/b.kdx");
  InDialog([&](QWidget& dialog) {
    // b.kdx names no domain, so that scope is disabled and the choice falls back to the file.
    EXPECT_FALSE(Control<QWidget>(dialog, kDomainScope).isEnabled());
    EXPECT_TRUE(Control<QAbstractButton>(dialog, kFileScope).isChecked());
  });
}

}  // namespace
}  // namespace vorn::reader
