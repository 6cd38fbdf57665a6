#include "reader/window/report_dialog.h"

#include <QFormLayout>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "reader/window/diskette_dialog.h"

namespace vorn::reader {
namespace {

class ReportDlg : public Dialog {
 public:
  ReportDlg(QWidget* owner, const ProblemLog& log) : Dialog(owner, "Problem Reporting Form"), log_(log) {
    Body()->addWidget(new Label("Use Ctrl-Enter to place RETURN's in text boxes."));
    auto* names = new QFormLayout;
    names->addRow(new Label("Publication Name"), NameField(Control::Publication, log.DocumentTitle()));
    names->addRow(new Label("Current Frame Name"), NameField(Control::Frame, log.FrameTitle()));
    Body()->addLayout(names);
    AddArea("Your name and mailing address:", address_, kAddressRows);
    AddArea("Description of problem:", description_, kDescriptionRows);
    AddDefaultButton(ControlId::Ok, "&OK", [this] { Accept(); });
    AddButton(Control::SaveToDrive, "&Save To Drive", [this] { DriveCopyReportProc(); });
    AddCancelButton();
    address_->SetText(log.RememberedAddress());
    address_->setFocus();
  }

 private:
  enum class Control { Address = 2625, Frame = 2627, Description = 2628, Publication = 2629, SaveToDrive = 2631 };
  static constexpr int kColumns = 72;
  static constexpr int kAddressRows = 5;
  static constexpr int kDescriptionRows = 10;

  static TextField* NameField(Control id, std::optional<std::string_view> name) {
    TextField* field = Identify(id, new TextField);
    field->SetText(name.value_or(""));
    return field;
  }

  void AddArea(std::string_view label, TextArea* area, int rows) {
    area->setMinimumSize(TextSize(kColumns, rows));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    Body()->addWidget(new Label(label));
    Body()->addWidget(area, rows);
  }

  bool Append() const {
    ProblemReport report{address_->Text(), description_->Text()};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &report.localTime);
    return log_.AppendProblemReport(report);
  }

  void Accept() {
    if (Append()) accept();
  }

  void DriveCopyReportProc() {
    if (Append()) SelectDrive(this, "Copy report to drive:", [this](char drive) { return log_.CopyToDiskette(drive); });
  }

  const ProblemLog& log_;
  TextArea* address_ = Identify(Control::Address, new TextArea(kLongestAddress));
  TextArea* description_ = Identify(Control::Description, new TextArea(kLongestProblemDescription));
};

}  // namespace

void OpenReportDialog(QWidget* owner, const ProblemLog& log) { ReportDlg(owner, log).Run(); }

}  // namespace vorn::reader
