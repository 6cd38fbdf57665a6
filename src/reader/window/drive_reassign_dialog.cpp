/*
 * Edits the drive map in place, with a copy taken at opening so that Cancel can put it back.
 * Choosing a letter in "To" redirects the letter chosen in "From" at once, and the list of
 * reassignments is then filled again from the map. OK only closes the dialog, because the map
 * already holds the changes. Saving writes the map to disk and leaves the dialog open.
 */
#include "reader/window/drive_reassign_dialog.h"

#include <QGroupBox>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"

namespace vorn::reader {
namespace {

constexpr std::string_view kConfirmation = "Confirmation";

class DlgProcDriveReassign : public Dialog {
 public:
  DlgProcDriveReassign(QWidget* owner, Host& host, const Identity& identity, DriveMap& map,
                       std::optional<char> referencedDrive)
      : Dialog(owner, "Drive Reassignment Utility"), host_(host), identity_(identity), map_(map), atOpening_(map) {
    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeLettersGroup(), 1);
    groups->addWidget(MakeReassignmentsGroup(), 1);
    Body()->addLayout(groups, 1);
    AddButton(Control::Save, "&Save Reassignments To Disk", [this] { Save(); });
    AddDefaultButton(Control::Ok, "&OK", [this] { accept(); })->setFocus();
    AddButton(Control::Cancel, "&Cancel", [this] { reject(); });

    // The lists hold A to Z in order, so the letter's distance from 'A' is its line: 'C' gives 2,
    // the third line. A lower-case letter would give a line past the end.
    if (referencedDrive) from_->Select(*referencedDrive - 'A');
    // Only a new selection in "To" reassigns, so its letter must be free to be chosen again.
    from_->OnSelect([this] { to_->clearSelection(); });
    to_->OnSelect([this] { Reassign(); });
    reassignments_->OnSelect([this] { delete_->setEnabled(reassignments_->Selection().has_value()); });
    ShowReassignments();
  }

  // An unchanged map closes without a question. If the user declines to drop the changes, the
  // dialog stays open with the edited map untouched.
  void reject() override {
    if (map_ != atOpening_ && !host_.Boxes().Confirm("Ignore all changes?", kConfirmation)) return;
    map_ = atOpening_;
    Dialog::reject();
  }

 private:
  enum class Control {
    Reassignments = 7026,
    From = 7027,
    To = 7028,
    Ok = 7029,
    Cancel = 7030,
    Delete = 7031,
    Save = 7033
  };
  static constexpr int kListColumns = 10;
  static constexpr int kListRows = 14;

  QVBoxLayout* Column(std::string_view heading, ListBox* list) const {
    list->setMinimumSize(TextSize(kListColumns, kListRows));
    // The width hint of a list is ignored, so the columns share the room by the layout while the
    // minimum size still holds.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout;
    column->addWidget(new Label(heading));
    column->addWidget(list, 1);
    return column;
  }

  QWidget* MakeLettersGroup() {
    std::vector<std::string> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) letters.emplace_back(1, letter);
    from_->SetLines(letters);
    to_->SetLines(letters);
    auto* group = new QGroupBox("REASSIGN");
    auto* row = new QHBoxLayout(group);
    row->addLayout(Column("From", from_));
    row->addLayout(Column("To", to_));
    return group;
  }

  QWidget* MakeReassignmentsGroup() {
    auto* group = new QGroupBox("Current Drive");
    QVBoxLayout* column = Column("Reassignments", reassignments_);
    column->addWidget(delete_);
    group->setLayout(column);
    return group;
  }

  // Filling the list again loses the chosen line, so the button stays off until a new one is
  // chosen.
  void ShowReassignments() {
    reassignments_->SetLines(map_.Reassignments());
    delete_->setEnabled(false);
  }

  // With C in "From" and F in "To", C is redirected to F. A side without a selection, or the same
  // letter on both, changes nothing; removing an entry is left to Delete.
  void Reassign() {
    const std::optional<std::string> from = from_->SelectedLine();
    const std::optional<std::string> to = to_->SelectedLine();
    if (!from || !to || from == to) return;
    map_.Redirect(from->front(), to->front());
    ShowReassignments();
  }

  // The first character of a line must be the drive that it redirects, as both the question and
  // the map call use it. Mapping the drive to itself is what undoes the reassignment.
  void Delete() {
    const std::optional<std::string> line = reassignments_->SelectedLine();
    if (!line) return;
    const char drive = line->front();
    if (!host_.Boxes().Confirm(Format("Delete drive reassignment for drive %c: ?", drive), kConfirmation)) return;
    map_.Redirect(drive, drive);
    to_->clearSelection();
    ShowReassignments();
  }

  void Save() {
    if (map_.SaveDriveMap(host_, identity_)) {
      host_.Boxes().Tell("Drive reassignments saved to disk.", "Status");
    } else {
      host_.Boxes().Tell("Problem writing drive reassignments to disk.", "");
    }
  }

  Host& host_;
  const Identity& identity_;
  DriveMap& map_;
  // Taken in the constructor's initializer list, before any handler can change the map, and const
  // so that it stays the state to return to.
  const DriveMap atOpening_;
  ListBox* from_ = Identify(Control::From, new ListBox);
  ListBox* to_ = Identify(Control::To, new ListBox);
  ListBox* reassignments_ = Identify(Control::Reassignments, new ListBox);
  QPushButton* delete_ = NewButton(Control::Delete, "&Delete Reassignment", [this] { Delete(); });
};

}  // namespace

void OpenDriveReassignDialog(QWidget* owner, Host& host, const Identity& identity, DriveMap& driveMap,
                             std::optional<char> referencedDrive) {
  DlgProcDriveReassign(owner, host, identity, driveMap, referencedDrive).Run();
}

}  // namespace vorn::reader
