/*
 * Asks for diskette drive A or B and passes the letter to a copy function that the caller
 * supplies. OK runs the copy while the dialog is still open, so a copy that returns false leaves
 * the user there to try again or cancel. The direction of a transfer decides only the label and
 * the function passed in.
 */
#include "reader/window/diskette_dialog.h"

#include <QRadioButton>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/pointer.h"
#include "reader/user/diskette_transfer.h"

namespace vorn::reader {
namespace {

class DriveCopyProc : public Dialog {
 public:
  DriveCopyProc(QWidget* owner, std::string_view label, std::function<bool(char)> copy)
      : Dialog(owner, "Select Drive"), copy_(std::move(copy)) {
    auto* row = new QHBoxLayout;
    row->setSpacing(TextSize(kGapColumns, 1).width());
    row->addWidget(Identify(Control::Label, new Label(label)));
    row->addWidget(driveA_);
    row->addWidget(Identify(Control::DriveB, new QRadioButton("B:")));
    row->addStretch();
    Body()->addLayout(row);
    AddDefaultButton(ControlId::Ok, "&OK", [this] { Copy(); });
    AddCancelButton();
    driveA_->setChecked(true);
    driveA_->setFocus();
  }

 private:
  enum class Control { DriveA = 1436, DriveB = 1437, Label = 1438 };
  static constexpr int kGapColumns = 3;

  void Copy() {
    const Hourglass hourglass;
    // Only A is asked for its state: a row of two exclusive buttons with A checked at the start
    // leaves B as the other case.
    if (copy_(driveA_->isChecked() ? 'A' : 'B')) accept();
  }

  std::function<bool(char)> copy_;
  QRadioButton* driveA_ = Identify(Control::DriveA, new QRadioButton("A:"));
};

}  // namespace

void SelectDrive(QWidget* owner, std::string_view label, std::function<bool(char)> copy) {
  DriveCopyProc(owner, label, std::move(copy)).Run();
}

void OpenDriveCopyDialog(QWidget* owner, Host& host, const Identity& identity, UserNotes& notes,
                         CopyDirection direction) {
  if (direction == CopyDirection::ToDiskette) {
    // Capturing by reference is enough, because the dialog that holds the function is gone before
    // this call returns.
    SelectDrive(owner, "  Copy to drive", [&](char drive) { return CopyFilesToDiskette(host, identity, drive); });
  } else {
    SelectDrive(owner, "Copy from drive",
                [&](char drive) { return CopyFilesFromDiskette(host, identity, drive, notes); });
  }
}

}  // namespace vorn::reader
