#include "lib/ui/file_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>

#include "lib/paths.h"
#include "lib/text.h"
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

class DlgOpenBox : public Dialog {
 public:
  DlgOpenBox(QWidget* owner, Host& host, const FileRequest& request, PathOptions& options, bool offersPathOptions)
      : Dialog(owner, request.title.empty() ? "File Open" : request.title),
        host_(host),
        options_(options),
        choice_(host, request, options) {
    AddLists();
    AddPathOptions(offersPathOptions);
    QPushButton* ok =
        AddDefaultButton(ControlId::Ok, request.mode == FileMode::Save ? "&Save" : "&Open", [this] { DlgFnOpen(); });
    AddCancelButton("Cancel");
    ok->setEnabled(false);
    connect(name_, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });

    ShowDirectory();
    SelectFile(FileNameOf(request.proposedPath));
    name_->SetText(choice_.FirstName());
    name_->Select();
  }

  std::optional<ChosenFile> Choose() {
    if (!Run()) choice_.Cancel();
    return chosen_;
  }

 private:
  void AddLists() {
    // The label takes the room that there is, however long the path.
    directory_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* header = new QGridLayout;
    header->addWidget(new Label("Filename:"), 0, 0);
    header->addWidget(name_, 0, 1);
    header->addWidget(new Label("Directory:"), 1, 0);
    header->addWidget(directory_, 1, 1);
    Body()->addLayout(header);

    auto* lists = new QGridLayout;
    lists->addWidget(new Label("&Files:", files_), 0, 0);
    lists->addWidget(new Label("&Directories:", places_), 0, 1);
    lists->addWidget(files_, 1, 0);
    lists->addWidget(places_, 1, 1);
    Body()->addLayout(lists, 1);
    for (ListBox* list : {files_, places_}) {
      list->setMinimumSize(TextSize(36, 14));
      list->OnDoubleClick([this] { DlgFnOpen(); });
    }
    files_->OnSelect([this] {
      if (const auto file = files_->SelectedLine()) name_->SetText(*file);
    });
    places_->OnSelect([this] {
      if (const auto place = places_->SelectedLine()) name_->SetText(FileChoice::NameOfPlace(*place));
    });
  }

  void AddPathOptions(bool shown) {
    auto* row = new QHBoxLayout;
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{includeDrive_, relativePath_, fullPath_}) {
      option->setAutoExclusive(false);
      if (!shown) option->hide();
      row->addWidget(option);
    }
    Body()->addLayout(row);
    connect(includeDrive_, &QCheckBox::clicked, this,
            [this] { SetOptions({.includeDriveSpec = !options_.includeDriveSpec}); });
    connect(relativePath_, &QRadioButton::clicked, this,
            [this] { SetOptions({.relativePathOption = !options_.relativePathOption}); });
    connect(fullPath_, &QRadioButton::clicked, this,
            [this] { SetOptions({.includeDriveSpec = options_.includeDriveSpec}); });
    SetOptions(options_);
  }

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

  void SelectFile(std::string_view name) {
    const std::vector<std::string> files = choice_.FillFileLists().files;
    files_->Select(std::ranges::find_if(files, [&](const auto& file) { return EqualNoCase(file, name); }) -
                   files.begin());
  }

  void DlgFnOpen() {
    const std::string typed = name_->Text();
    const bool entered = host_.Files().IsDirectory(FolderOf(typed));
    FileChoice::Step step = choice_.Accept(typed);
    chosen_ = std::move(step.chosen);
    if (chosen_) return accept();
    ShowDirectory();
    SetOptions(options_);
    // A directory in what was typed has been entered, unless it was a bad one.
    name_->SetText(step.newFilter ? choice_.FilterName() : std::string(entered ? FileNameOf(typed) : typed));
    name_->Select();
  }

  Host& host_;
  PathOptions& options_;
  FileChoice choice_;
  std::optional<ChosenFile> chosen_;
  TextField* name_ = Identify(Control::Name, new TextField);
  Label* directory_ = Identify(Control::Directory, new Label);
  ListBox* files_ = Identify(Control::Files, new ListBox);
  ListBox* places_ = Identify(Control::Places, new ListBox);
  QCheckBox* includeDrive_ = Identify(Control::IncludeDrive, new QCheckBox("Include drive spec."));
  QRadioButton* relativePath_ = Identify(Control::RelativePath, new QRadioButton("Relative Path"));
  QRadioButton* fullPath_ = Identify(Control::FullPath, new QRadioButton("Full DOS Path"));
};

}  // namespace

std::optional<ChosenFile> FileDialog::OpenFileBox(QWidget* owner, const FileRequest& request) {
  return DlgOpenBox(owner, host_, request, options_, offersPathOptions_).Choose();
}

}  // namespace vorn
