/*
 * Builds the Picture Information dialog over the viewer's state and loads the named picture once
 * it is accepted. The check boxes write into that state as they are toggled, while the name and
 * title stay in their fields until a button takes them over. PicImageProc runs the dialog and
 * settles the state for Load Image or Cancel, and the swap of the picture follows.
 */
#include "picview/editor/picture_info_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "lib/picture/kind_detection.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/qt_text.h"

namespace vorn::picview {
namespace {

// The radio buttons have the numbers of their picture kinds.
enum class Control {
  Name = 12024,
  SelectFile = 12027,
  Title = 12028,
  SavePicInfo = 12032,
  Info = 2837,
  NoStrokeText = 1740,
  ScaleToWindow = 1743,
};

struct ImageType {
  PictureKind kind;
  std::string_view label;
  std::string_view filter;
};

constexpr ImageType kImageTypes[] = {
    {PictureKind::Bitmap, "Windows &Bitmap  (.BMP)", "*.BMP"},
    {PictureKind::Pcx, "PC &Paintbrush  (.PCX)", "*.PCX"},
    {PictureKind::G4Own, "CCITT &Group 4  (.G4) ", "*.G4"},
    {PictureKind::Cgm, "CGM &Vector  (.CGM)", "*.CGM"},
};

// A floor, not a fixed limit: a stored name of 20 characters gives a field of 127, one of 200
// gives a field of 200.
constexpr size_t kLongestTypedName = 127;

class PictureInfoDialog : public Dialog {
 public:
  PictureInfoDialog(QWidget* owner, Viewer& viewer, PictureInfoMemory& memory, const FileChooser& chooseFile)
      : Dialog(owner, "Picture Information"),
        viewer_(viewer),
        state_(viewer.State()),
        memory_(memory),
        chooseFile_(chooseFile),
        // A longer name, which came from elsewhere, is never cut into that of another file.
        name_(Identify(Control::Name, new TextField(std::max(kLongestTypedName, state_.header.pictureName.size())))) {
    AddFields();
    AddChoices();
    // Has to come before the SetText calls: it connects textChanged, which then enables the save
    // button if the stored name is not empty.
    AddButtons();
    AddNote();
    name_->SetText(state_.header.pictureName);
    title_->SetText(state_.header.title);
    name_->Select();
  }

  // True after Load Image.
  bool PicImageProc() {
    // The check box has already written to state_, so Cancel must put the flag back from the
    // memory, which is updated below on Load Image.
    if (!Run()) {
      state_.scaleToWindow = memory_.scaleToWindow;
      return false;
    }
    memory_.scaleToWindow = state_.scaleToWindow;
    // This can clear the header's flag but not set it: true stays true only if the box is ticked,
    // and false stays false.
    state_.header.scaleToWindow &= state_.scaleToWindow;
    state_.header.pictureName = name_->Text();
    state_.changed |= state_.scaleToWindow && !state_.header.pictureName.empty();
    return true;
  }

 private:
  void AddFields() {
    name_->setMinimumWidth(TextSize(44, 1).width());
    auto* grid = new QGridLayout;
    Body()->addLayout(grid);
    grid->addWidget(new Label("Image &File:", name_), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(NewButton(Control::SelectFile, "S&elect File", [this] { SelectFile(); }), 0, 2);
    grid->addWidget(new Label("Image &Title:", title_), 1, 0);
    grid->addWidget(title_, 1, 1);
    grid->addWidget(NewButton(Control::Info, "&Info...", [this] { ShowInfo(); }), 1, 2);
  }

  void AddChoices() {
    auto* types = new QGroupBox("Image Type:");
    auto* typeColumn = new QVBoxLayout(types);
    for (const ImageType& type : kImageTypes) {
      auto* button = Identify(type.kind, new QRadioButton(ToQt(type.label)));
      // setChecked does not raise clicked, so the initial choice is not written back. A kind that
      // the user clicks goes into the memory at once and therefore outlives Cancel.
      button->setChecked(type.kind == memory_.filter);
      connect(button, &QRadioButton::clicked, this, [this, kind = type.kind] { memory_.filter = kind; });
      typeColumn->addWidget(button);
    }

    auto* flags = new QVBoxLayout;
    flags->addStretch();
    flags->addWidget(NewFlag(Control::NoStrokeText, "&No Stroke Text (CGM)", state_.header.noStrokeText));
    flags->addWidget(NewFlag(Control::ScaleToWindow, "Scale To &Window", state_.scaleToWindow));
    flags->addStretch();

    auto* row = new QHBoxLayout;
    row->addWidget(types, 1);
    row->addSpacing(Body()->spacing());
    row->addLayout(flags, 1);
    Body()->addLayout(row);
  }

  // The flag changes with its box, at once.
  QCheckBox* NewFlag(Control id, std::string_view label, bool& flag) {
    auto* box = Identify(id, new QCheckBox(ToQt(label)));
    // Set before the connection, so the initial state does not come back through the lambda. The
    // lambda keeps a reference, so the flag must live as long as the box; here both flags lie in
    // the viewer's state.
    box->setChecked(flag);
    connect(box, &QCheckBox::toggled, this, [&flag](bool on) { flag = on; });
    return box;
  }

  void AddButtons() {
    AddDefaultButton(ControlId::Ok, "&Load Image", [this] { accept(); });
    QPushButton* save = AddButton(Control::SavePicInfo, "&Save Pic Info", [this] { SavePicInfo(); });
    AddCancelButton();
    save->setEnabled(false);
    connect(name_, &QLineEdit::textChanged, save, [save](const QString& name) { save->setEnabled(!name.isEmpty()); });
  }

  void AddNote() {
    auto* note = new Label(
        "The location and size of the picture display is determined by the current location and size of the "
        "Plateshow window when you SAVE your picture file.");
    note->setWordWrap(true);
    layout()->addWidget(note);
  }

  void SelectFile() {
    // memory_.filter has to be a kind listed in kImageTypes, because the result of the search is
    // dereferenced directly. It starts as Bitmap, and the radio buttons set only kinds from that
    // table.
    const std::string filter(std::ranges::find(kImageTypes, memory_.filter, &ImageType::kind)->filter);
    if (const std::optional<ChosenFile> file = chooseFile_({.title = "Select Image File Name", .filter = filter})) {
      name_->SetText(file->path);
      title_->clear();
    }
  }

  void ShowInfo() {
    Host& host = viewer_.GetHost();
    const std::string name = name_->Text();
    if (name.empty()) return;
    if (const Result<std::string> file = ReadPictureHead(host.Files(), viewer_.Locate(name))) {
      ShowPictureKind(host.Boxes(), *file);
    } else {
      host.ShowCodedMessage("F0004", name);
    }
  }

  void SavePicInfo() {
    // The header must be filled first, since SaveAs writes the viewer's own state. The outcome
    // needs no handling here: the saver reports failures itself.
    state_.header.pictureName = name_->Text();
    state_.header.title = title_->Text();
    PictureSaver(viewer_, chooseFile_).SaveAs();
  }

  Viewer& viewer_;
  ViewerState& state_;
  PictureInfoMemory& memory_;
  const FileChooser& chooseFile_;
  TextField* name_;
  TextField* title_ = Identify(Control::Title, new TextField(PictureFileHeader::kLongestTitle));
};

}  // namespace

void RunPictureInfoDialog(QWidget* owner, Viewer& viewer, PictureInfoMemory& memory, const FileChooser& chooseFile) {
  // The temporary dialog is destroyed at the end of this condition, so the new picture is loaded
  // with the dialog already gone.
  if (PictureInfoDialog(owner, viewer, memory, chooseFile).PicImageProc()) {
    viewer.SwapPicture(viewer.State().header.pictureName);
  }
}

}  // namespace vorn::picview
