#include "reader/window/bookmark_dialogs.h"

#include <QFormLayout>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"

namespace vorn::reader {
namespace {

constexpr int kDescriptionColumns = 56;

class BookmarkDesc : public Dialog {
 public:
  BookmarkDesc(QWidget* owner, Prompter& boxes, BookmarkTable& table)
      : Dialog(owner, "Book Mark Description"), boxes_(boxes), table_(table) {
    field_->SetText(table.FindFrameBookmarkDescription());
    field_->setMinimumWidth(TextSize(kDescriptionColumns, 1).width());
    auto* form = new QFormLayout;
    form->addRow(new Label("Description:"), field_);
    Body()->addLayout(form);
    AddDefaultButton(Control::Ok, "&OK", [this] { Accept(); });
    AddButton(Control::Cancel, "&Cancel", [this] { reject(); });
    field_->Select();
  }

 private:
  enum class Control { Description = 4031, Ok = 4032, Cancel = 4033 };

  void Accept() {
    const std::string description = field_->Text();
    if (description.empty()) {
      boxes_.Tell("You must enter a book mark description.", "", Icon::Stop);
    } else if (table_.BookmarkDescriptionTaken(description)) {
      boxes_.Tell("You have entered a duplicate book mark description.  Please enter another description.", "",
                  Icon::Stop);
      if (const std::string old = table_.FindFrameBookmarkDescription(); !old.empty()) field_->SetText(old);
    } else if (table_.SetBookmark(description)) {
      return accept();
    }
    field_->Select();
  }

  Prompter& boxes_;
  BookmarkTable& table_;
  TextField* field_ = Identify(Control::Description, new TextField(kLongestBookmarkDescription));
};

class BookmarkGoto : public Dialog {
 public:
  enum class Mode { GoTo, Remove };

  BookmarkGoto(QWidget* owner, Prompter& boxes, BookmarkTable& table, Mode mode)
      : Dialog(owner, mode == Mode::GoTo ? "Go To Book Mark" : "Remove Book Mark(s)"), boxes_(boxes), table_(table) {
    list_->setMinimumSize(TextSize(kDescriptionColumns, kListRows));
    frameTitle_->setReadOnly(true);
    auto* form = new QFormLayout;
    form->addRow(new Label("Frame Name:"), frameTitle_);
    Body()->addWidget(new Label("Available Book Marks"));
    Body()->addWidget(list_, 1);
    Body()->addLayout(form);

    QPushButton* goTo = AddButton(Control::GoTo, "&GoTo", [this] { GoTo(); });
    QPushButton* remove = AddButton(Control::Remove, "&Remove", [this] { Remove(); });
    AddButton(Control::Cancel, "&Cancel", [this] { reject(); });
    QPushButton* action = mode == Mode::GoTo ? goTo : remove;
    goTo->setEnabled(action == goTo);
    remove->setEnabled(action == remove);
    action->setDefault(true);
    list_->OnDoubleClick([action] { action->click(); });
    list_->OnSelect([this] { frameTitle_->SetText(Selected() ? Selected()->frameTitle : ""); });
    FillList();
  }

  const BookmarkRecord* Selected() const {
    const std::optional<std::string> description = list_->SelectedLine();
    return description ? table_.Find(*description) : nullptr;
  }

 private:
  enum class Control { FrameTitle = 4026, List = 4027, GoTo = 4028, Remove = 4029, Cancel = 4030 };
  static constexpr int kListRows = 12;

  void FillList() {
    const std::vector<std::string> descriptions = table_.Descriptions();
    const auto ofFrame = std::ranges::find(descriptions, table_.FindFrameBookmarkDescription());
    list_->SetLines(descriptions);
    list_->Select(table_.Remaining() == 1 ? 0 : ofFrame - descriptions.begin());
    list_->setFocus();
  }

  void GoTo() {
    if (Selected()) accept();
  }

  void Remove() {
    if (!Selected()) return;
    const std::string description = Selected()->description;
    if (!boxes_.Confirm(Format("Are you sure you want to remove book mark\n\n\"%ls\" ?", description),
                        "Book Mark Removal Verification", Icon::Stop)) {
      return;
    }
    list_->clearSelection();
    table_.MarkBookmarkRemoved(description);
    list_->SetLines(table_.Descriptions());
    if (table_.Remaining() == 0) accept();
  }

  Prompter& boxes_;
  BookmarkTable& table_;
  ListBox* list_ = Identify(Control::List, new ListBox);
  TextField* frameTitle_ = Identify(Control::FrameTitle, new TextField);
};

class BookmarkProc : public Dialog {
 public:
  BookmarkProc(QWidget* owner, Prompter& boxes, BookmarkTable& table)
      : Dialog(owner, "Book Mark"), boxes_(boxes), table_(table) {
    AddDefaultButton(Control::Set, "&Set", [this] { OpenBookmarkDescription(); })->setFocus();
    AddButton(Control::Remove, "&Remove", [this] { Remove(); })->setEnabled(table.Remaining() > 0);
    AddButton(Control::Goto, "&Goto", [this] { OpenSelectBookmark(); })->setEnabled(table.Remaining() > 0);
    AddCancelButton();
    // Only the row of buttons: the window is kept to it, with no empty band above.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
  }

  const std::optional<StoredPlace>& Destination() const { return destination_; }

 private:
  enum class Control { Goto = 1, Remove = 2432, Set = 2433 };

  void OpenBookmarkDescription() {
    BookmarkDesc(this, boxes_, table_).Run();
    accept();
  }

  void OpenSelectBookmark() {
    BookmarkGoto selection(this, boxes_, table_, BookmarkGoto::Mode::GoTo);
    if (selection.Run()) destination_ = selection.Selected()->place;
    accept();
  }

  // When the file cannot be written the dialog stays, with the bookmarks that the file still has.
  void Remove() {
    BookmarkGoto(this, boxes_, table_, BookmarkGoto::Mode::Remove).Run();
    if (table_.WriteBookmarkFile() || !table_.ReadBookmarkFile()) accept();
  }

  Prompter& boxes_;
  BookmarkTable& table_;
  std::optional<StoredPlace> destination_;
};

}  // namespace

std::optional<StoredPlace> OpenBookmarksDialog(QWidget* owner, Host& host, const Identity& identity,
                                               const Viewing& viewing) {
  constexpr int kNoDocument = 11806;
  if (!viewing.DocumentLoaded()) {
    host.ShowCodedMessage("B0002", kNoDocument);
    return std::nullopt;
  }
  BookmarkTable table(host, identity, viewing);
  if (!table.ReadBookmarkFile()) return std::nullopt;
  BookmarkProc dialog(owner, host.Boxes(), table);
  dialog.Run();
  return dialog.Destination();
}

}  // namespace vorn::reader
