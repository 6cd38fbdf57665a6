/*
 * Lists the frame titles of the history ring, newest first, and moves the reader to the chosen
 * one. The button pressed becomes the dialog's result, which selects between going back through
 * the ring and jumping to the stored place. Cancelling changes nothing, not even the search hits.
 */
#include "reader/window/history_dialog.h"

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/pointer.h"

namespace vorn::reader {
namespace {

class BackDlg : public Dialog {
 public:
  // The first two serve both as button identifiers and as dialog results, so they must differ from
  // 0, which Qt gives to a rejected dialog.
  enum Control { GoBackTo = 1, Goto = 1936, Titles = 1937 };

  BackDlg(QWidget* owner, const HistoryRing& ring) : Dialog(owner, "HISTORY LIST") {
    FillHistoryList(ring);
    list_->setMinimumSize(TextSize(kListColumns, kListRows));
    list_->OnDoubleClick([this] { done(GoBackTo); });
    Body()->addWidget(new Label("Frame Titles:"));
    Body()->addWidget(list_, 1);
    AddDefaultButton(GoBackTo, "Go &Back To", [this] { done(GoBackTo); });
    AddButton(Goto, "&Goto", [this] { done(Goto); });
    AddCancelButton();
    list_->setFocus();
  }

  // 1 is the newest entry.
  int Steps() const { return static_cast<int>(list_->Selection().value_or(0)) + 1; }

 private:
  static constexpr int kListColumns = 50;
  static constexpr int kListRows = 14;

  void FillHistoryList(const HistoryRing& ring) {
    std::vector<std::string> titles;
    for (int steps = 1; steps <= ring.Count(); ++steps) titles.push_back(ring.Back(steps).frameTitle);
    list_->SetLines(titles);
    list_->Select(0);
  }

  ListBox* list_ = Identify(Titles, new ListBox);
};

void GoToHistoryEntry(Navigator& navigator, int steps) {
  if (steps > navigator.Ring().Count()) return;
  // A copy, because the new entry takes the oldest one's slot in a full ring.
  const HistoryEntry entry = navigator.Ring().Back(steps);
  navigator.GoToPlace(entry.documentPath, entry.frameNumber, entry.scrollPosition);
}

}  // namespace

void OpenHistoryDialog(QWidget* owner, Viewing& viewing, Navigator& navigator) {
  if (navigator.Ring().Count() == 0) return;
  BackDlg dialog(owner, navigator.Ring());
  if (!dialog.Run()) return;
  const Hourglass hourglass;
  // The hits are dropped before the move, whichever button was pressed.
  viewing.SetSearchHits({});
  if (dialog.result() == BackDlg::GoBackTo) {
    navigator.GoBackSteps(dialog.Steps());
  } else {
    GoToHistoryEntry(navigator, dialog.Steps());
  }
}

}  // namespace vorn::reader
