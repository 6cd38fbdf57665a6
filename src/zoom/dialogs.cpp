/*
 * Builds the zoom percentages dialog and the history dialog, each as a temporary object that lives
 * only while it runs. Both work directly on what the caller passes by reference: the first writes
 * the percentages back on a valid OK, the second calls the viewer to go to an entry or to clear
 * the history. Cancel leaves both untouched.
 */
#include "zoom/dialogs.h"

#include <QFormLayout>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/qt_text.h"

namespace vorn::zoom {
namespace {

class SetZoomPercDlg : public Dialog {
 public:
  SetZoomPercDlg(QWidget* owner, Prompter& boxes, ZoomPercentages& percentages)
      : Dialog(owner, "Set Zoom Percentages"), boxes_(boxes), percentages_(percentages) {
    // The member initializers have already made both fields, so the labels can be tied to them
    // here.
    auto* form = new QFormLayout;
    form->addRow(new Label("Zoom &In percentage:", in_), in_);
    form->addRow(new Label("Zoom O&ut percentage:", out_), out_);
    Body()->addLayout(form);
    Body()->addWidget(new Label(Format("One step changes the view by %d to %d per cent.", kLeast, kMost)));
    AddDefaultButton(Control::Ok, "&OK", [this] { SetZoomPercDlgProc(); });
    AddButton(Control::Cancel, "&Cancel", [this] { reject(); });
    // Shows the values of a default ZoomPercentages. The caller's percentages stay as they are
    // until OK.
    AddButton(Control::GetDefault, "&Get Default", [this] { ShowValues({}); });
    ShowValues(percentages);
  }

 private:
  enum class Control { In = 5050, Out = 5051, Ok = 5052, Cancel = 5053, GetDefault = 5054 };
  static constexpr int kLeast = ZoomPercentages::kLeast;
  static constexpr int kMost = ZoomPercentages::kMost;

  void ShowValues(const ZoomPercentages& values) {
    in_->SetText(std::to_string(values.in));
    out_->SetText(std::to_string(values.out));
    in_->Select();
  }

  // Text that is not a number reads as 0 and is judged by the range like any other value. A
  // refused field is emptied and selected for a new entry.
  std::optional<int> CheckedValue(TextField& field, std::string_view direction) {
    const int value = field.text().toInt();
    if (value >= kLeast && value <= kMost) return value;
    boxes_.Tell(Format("Zoom %s percentage must be between %d and %d", direction, kLeast, kMost),
                Format("Invalid Zoom %s Percentage", direction));
    field.clear();
    field.Select();
    return std::nullopt;
  }

  // Out is checked only when In has passed, so one OK gives at most one message. The two are
  // stored together, and after a refusal the dialog stays open with nothing stored.
  void SetZoomPercDlgProc() {
    const std::optional<int> in = CheckedValue(*in_, "In");
    const std::optional<int> out = in ? CheckedValue(*out_, "Out") : std::nullopt;
    if (!out) return;
    percentages_ = {*in, *out};
    accept();
  }

  Prompter& boxes_;
  ZoomPercentages& percentages_;
  TextField* in_ = Identify(Control::In, new TextField);
  TextField* out_ = Identify(Control::Out, new TextField);
};

class HistoryDlg : public Dialog {
 public:
  HistoryDlg(QWidget* owner, Viewer& viewer) : Dialog(owner, "History"), viewer_(viewer) {
    std::vector<std::string> lines;
    for (const ZoomHistoryEntry& entry : viewer.ZoomHistory()) {
      lines.insert(lines.begin(), entry.title.empty() ? entry.commandLine : entry.title);
    }
    list_->SetLines(lines);
    list_->Select(0);
    list_->setMinimumSize(TextSize(kListColumns, kListRows));
    list_->OnDoubleClick([this] { HistoryDlgProc(&Viewer::GoBackTo); });
    Body()->addWidget(new Label("&Pictures viewed, the latest first:", list_));
    Body()->addWidget(list_, 1);
    AddDefaultButton(Control::GoBackTo, "Go &Back To", [this] { HistoryDlgProc(&Viewer::GoBackTo); });
    AddButton(Control::GoTo, "&Go To", [this] { HistoryDlgProc(&Viewer::GoTo); });
    AddButton(Control::Clear, "&Clear", [this] { Clear(); });
    AddButton(Control::Cancel, "Ca&ncel", [this] { reject(); });
    list_->setFocus();
  }

 private:
  enum class Control { GoBackTo = 5055, GoTo = 5056, Clear = 5057, Cancel = 5058, List = 5059 };
  static constexpr int kListColumns = 56;
  static constexpr int kListRows = 12;

  void HistoryDlgProc(void (Viewer::*go)(size_t)) {
    const std::optional<size_t> line = list_->Selection();
    if (!line) return;
    (viewer_.*go)(viewer_.ZoomHistory().size() - 1 - *line);
    accept();
  }

  // Closes at once, as the lines would no longer match the history.
  void Clear() {
    viewer_.ClearHistory();
    accept();
  }

  Viewer& viewer_;
  ListBox* list_ = Identify(Control::List, new ListBox);
};

}  // namespace

void ShowZoomPercentagesDialog(QWidget* owner, Prompter& boxes, ZoomPercentages& percentages) {
  SetZoomPercDlg(owner, boxes, percentages).Run();
}

void ShowHistoryDialog(QWidget* owner, Viewer& viewer) { HistoryDlg(owner, viewer).Run(); }

}  // namespace vorn::zoom
