/*
 * Shows the file dialog and passes what the user does on to a FileChoice, which holds the rules. A
 * click in either list only fills the name field; the default button and a double click both run
 * DlgFnOpen, which gives the field's text to FileChoice::Accept. The dialog closes once that
 * yields a file, and otherwise shows the lists, options and name afresh, since any of them may
 * have changed. The path options are the caller's own object, shared by the dialog and its
 * FileChoice.
 */
#include "lib/ui/file_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>

#include "platform/dos/ascii.h"
#include "platform/dos/dos_path.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"

namespace vorn {
namespace {

enum class Control {
  Name = 3125,
  Directory = 3126,
  Files = 3128,
  Places = 3129,
  IncludeDrive = 3138,
  RelativePath = 3139,
  FullPath = 3140,
};

// Takes the room that there is. A longer path loses its middle, so that the drive and the last folders still show.
class PathLabel : public Label {
 public:
  // The ignored width keeps a long path from widening the dialog.
  PathLabel() { setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); }

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    // The text is shortened at each painting, so the label keeps the full path and a wider window
    // shows more of it.
    QPainter(this).drawText(rect(), Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
  }
};

class DlgOpenBox : public Dialog {
 public:
  DlgOpenBox(QWidget* owner, Host& host, const FileRequest& request, PathOptions& options)
      : Dialog(owner, request.title.empty() ? "File Open" : request.title),
        host_(host),
        options_(options),
        choice_(host, request, options) {
    AddLists();
    AddPathOptions();
    QPushButton* ok =
        AddDefaultButton(ControlId::Ok, request.mode == FileMode::Save ? "&Save" : "&Open", [this] { DlgFnOpen(); });
    AddCancelButton("Cancel");
    // Disabled before the signal is connected; setting the first name below enables it, unless
    // that name is empty.
    ok->setEnabled(false);
    connect(name_, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });

    ShowDirectory();
    SelectFile(FileNameOf(request.proposedPath));
    // Set after the selection, so the field starts with FirstName whatever selecting a file has
    // put there.
    name_->SetText(choice_.FirstName());
    name_->Select();
  }

  std::optional<ChosenFile> Choose() {
    // chosen_ is set only on the way to accept(), so after a cancelled run it is empty, and the
    // directory goes back to where it was.
    if (!Run()) choice_.Cancel();
    return chosen_;
  }

 private:
  void AddLists() {
    auto* header = new QGridLayout;
    header->addWidget(new Label("File&name:", name_), 0, 0);
    header->addWidget(name_, 0, 1);
    header->addWidget(new Label("Directory:"), 1, 0);
    header->addWidget(directory_, 1, 1);
    Body()->addLayout(header);

    auto* lists = new QGridLayout;
    lists->addWidget(new Label("&Files:", files_), 0, 0);
    lists->addWidget(new Label("&Directories:", places_), 0, 1);
    lists->addWidget(files_, 1, 0);
    lists->addWidget(places_, 1, 1);
    // The stretch factor gives the lists the extra height when the dialog grows.
    Body()->addLayout(lists, 1);
    SetUpList(files_, [](std::string_view file) { return std::string(file); });
    SetUpList(places_, FileChoice::NameOfPlace);
  }

  // A plain function pointer is enough because the field's text depends on the line alone; a
  // lambda passed here cannot capture anything.
  void SetUpList(ListBox* list, std::string (*nameOf)(std::string_view line)) {
    list->setMinimumSize(TextSize(36, RowsThatFit(14, 14)));
    list->setTextElideMode(Qt::ElideMiddle);  // A long name keeps its extension in sight.
    // The list and the function are captured by value, because the handlers run long after this
    // call has returned.
    const auto showName = [this, list, nameOf] {
      if (const auto line = list->SelectedLine()) name_->SetText(nameOf(*line));
    };
    list->OnSelect(showName);
    // The line that is selected already counts too, or a double click on it would take what the field held before.
    connect(list, &QListWidget::itemPressed, this, showName);
    // The press has already filled the field by now: a double click on "[docs]" puts "docs/"
    // there, and DlgFnOpen then enters that folder.
    list->OnDoubleClick([this] { DlgFnOpen(); });
  }

  void AddPathOptions() {
    auto* row = new QHBoxLayout;
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{includeDrive_, relativePath_, fullPath_}) {
      // Radio buttons with one parent would otherwise exclude each other, and a second click could
      // not turn the relative path off again.
      option->setAutoExclusive(false);
      row->addWidget(option);
    }
    Body()->addLayout(row);
    // The handlers work from options_, not from the button, which the click has already toggled.
    // An option that is not named becomes false, so turning the drive on turns the relative path
    // off. Setting the buttons in SetOptions does not come back here, as clicked is not emitted by
    // setChecked.
    connect(includeDrive_, &QCheckBox::clicked, this,
            [this] { SetOptions({.includeDriveSpec = !options_.includeDriveSpec}); });
    connect(relativePath_, &QRadioButton::clicked, this,
            [this] { SetOptions({.relativePathOption = !options_.relativePathOption}); });
    // Keeps the drive option and drops the relative path. A click while this button is on changes
    // no option, but SetOptions checks the button again.
    connect(fullPath_, &QRadioButton::clicked, this,
            [this] { SetOptions({.includeDriveSpec = options_.includeDriveSpec}); });
    SetOptions(options_);
  }

  // Writes through the reference, so the next Accept uses the new options, and they outlast the
  // dialog even if it is cancelled.
  void SetOptions(PathOptions options) {
    options_ = options;
    includeDrive_->setChecked(options.includeDriveSpec);
    relativePath_->setChecked(options.relativePathOption);
    fullPath_->setChecked(!options.relativePathOption);
  }

  void ShowDirectory() {
    const FileChoice::FileLists lists = choice_.FillFileLists();
    files_->SetLines(lists.files);
    places_->SetLines(lists.places);
    directory_->SetText(host_.Files().CurrentDirectory());
  }

  // The index fits the list on screen because both come from FillFileLists, so the directory must
  // not change between ShowDirectory and this call. Without a match the index is the number of
  // files, one past the last row.
  void SelectFile(std::string_view name) {
    const std::vector<std::string> files = choice_.FillFileLists().files;
    // The file of exactly that name, else one whose name differs only in case, as opening it would find.
    auto found = std::ranges::find(files, name);
    if (found == files.end())
      found = std::ranges::find_if(files, [&](const auto& file) { return EqualNoCase(file, name); });
    files_->Select(found - files.begin());
  }

  void DlgFnOpen() {
    FileChoice::Step step = choice_.Accept(name_->Text());
    chosen_ = std::move(step.chosen);
    if (chosen_) return accept();
    if (step.refused) QApplication::beep();
    // Needed after a refusal too, as Accept may have entered the typed folder before it refused
    // the name.
    ShowDirectory();
    SetOptions(options_);
    // Comes after the lists are refilled, so that the name from the step is what stays in the
    // field.
    name_->SetText(step.name);
    name_->Select();
  }

  Host& host_;
  PathOptions& options_;
  FileChoice choice_;
  std::optional<ChosenFile> chosen_;
  // The widgets exist before the constructor's body runs, which is why AddLists and AddPathOptions
  // can lay them out and connect them at once.
  TextField* name_ = Identify(Control::Name, new TextField);
  Label* directory_ = Identify(Control::Directory, new PathLabel);
  ListBox* files_ = Identify(Control::Files, new ListBox);
  ListBox* places_ = Identify(Control::Places, new ListBox);
  QCheckBox* includeDrive_ = Identify(Control::IncludeDrive, new QCheckBox("&Include drive spec."));
  QRadioButton* relativePath_ = Identify(Control::RelativePath, new QRadioButton("&Relative Path"));
  QRadioButton* fullPath_ = Identify(Control::FullPath, new QRadioButton("F&ull DOS Path"));
};

}  // namespace

std::optional<ChosenFile> FileDialog::OpenFileBox(QWidget* owner, const FileRequest& request) {
  return DlgOpenBox(owner, host_, request, options_).Choose();
}

}  // namespace vorn
