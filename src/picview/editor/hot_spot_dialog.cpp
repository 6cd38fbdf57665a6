/*
 * Shows one hot spot's kind, title and text and carries out the button that ends the dialog. Save
 * and Delete change the viewer's hot spots at once, while Resize and Move leave a request that the
 * caller gets after closing, since they need the mouse on the picture. List Files fills the text
 * field by way of a file chooser that depends on the checked kind, and what it fills in is stored
 * by Save.
 */
#include "picview/editor/hot_spot_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "lib/ui/frame_selector.h"
#include "picview/editor/frame_links.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/qt_text.h"

namespace vorn::picview {
namespace {

using Kind = PictureHotSpotKind;

// The radio buttons have the numbers of their kinds.
enum class Control {
  Save = 3032,
  Text = 3034,
  Title = 3037,
  Resize = 3039,
  Move = 3040,
  ListFiles = 3041,
  Delete = 1026
};

constexpr struct {
  Kind kind;
  std::string_view label;
} kKindButtons[] = {
    {Kind::Frame, "&Frame"},
    {Kind::Picture, "&Picture"},
    {Kind::Message, "M&essage"},
    {Kind::Program, "Pr&ogram"},
    {Kind::FrameAndExit, "Frame &and Exit"},
    {Kind::ExitApplication, "E&xit Application"},
};
constexpr int kKindRows = 3;

class HotSpotDialog : public Dialog {
 public:
  HotSpotDialog(QWidget* owner, Viewer& viewer, size_t index, const FileChooser& chooseFile)
      : Dialog(owner, "Hot Spot Information"),
        host_(viewer.GetHost()),
        state_(viewer.State()),
        index_(index),
        chooseFile_(chooseFile) {
    AddKindsAndTools();
    AddTexts();
    AddDefaultButton(Control::Save, "&Save", [this] { HotSpotProc(Control::Save); });
    AddButton(Control::Delete, "&Delete", [this] { HotSpotProc(Control::Delete); });
    AddCancelButton();

    // A copy, so that title and text stay at hand whatever SetAction does to the stored hot spot.
    const PictureHotSpot spot = state_.hotSpots[index];
    // The stored kind is brought to its current form as soon as the dialog opens, whichever button
    // ends it later.
    state_.hotSpots.SetAction(index, CurrentKind(spot.kind), spot.title, spot.text);
    // A kind without a button leaves all of them unchecked, which ReadHotSpotKindRadios reports as
    // no kind.
    if (QAbstractButton* button = kinds_->button(static_cast<int>(CurrentKind(spot.kind)))) button->setChecked(true);
    text_->SetText(spot.text);
    title_->SetText(spot.title);
    text_->setFocus();
    text_->selectAll();
  }

  HotSpotRequest Request() const { return request_; }

 private:
  void AddKindsAndTools() {
    auto* group = new QGroupBox("HotSpot Type");
    auto* grid = new QGridLayout(group);
    for (int place = 0; const auto& [kind, label] : kKindButtons) {
      auto* button = Identify(kind, new QRadioButton(ToQt(label)));
      kinds_->addButton(button, static_cast<int>(kind));
      // Fills the grid column by column: the fourth kind, at place 3, goes to row 0 of column 1.
      grid->addWidget(button, place % kKindRows, place / kKindRows);
      ++place;
    }

    auto* tools = new QVBoxLayout;
    tools->addStretch();
    tools->addWidget(NewButton(Control::Resize, "&Resize", [this] { HotSpotProc(Control::Resize); }));
    tools->addWidget(NewButton(Control::Move, "&Move", [this] { HotSpotProc(Control::Move); }));
    tools->addWidget(NewButton(Control::ListFiles, "&List Files", [this] { ListFiles(); }));

    auto* row = new QHBoxLayout;
    row->addWidget(group, 1);
    row->addLayout(tools);
    Body()->addLayout(row);
  }

  void AddTexts() {
    text_->setMinimumSize(TextSize(60, 5));
    // The height the text would like is ignored; the stretch factor below gives it what the dialog
    // has to spare.
    text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    Body()->addWidget(new Label("Message &Text / Pathname / Frame Reference", text_));
    Body()->addWidget(text_, 1);
    Body()->addWidget(new Label("T&itle (Message Box Only)", title_));
    Body()->addWidget(title_);
  }

  // The buttons that change the hot spot and end the dialog.
  void HotSpotProc(Control button) {
    // Resize and Move count as changes too, before their gesture has begun.
    state_.changed = true;
    if (button == Control::Save) {
      // With no button checked the hot spot keeps the kind it has.
      const Kind kind = ReadHotSpotKindRadios().value_or(state_.hotSpots[index_].kind);
      state_.hotSpots.SetAction(index_, kind, title_->Text(), text_->Text());
    } else if (button == Control::Delete) {
      // From here on index_ no longer stands for this hot spot, so nothing may use it before the
      // dialog closes. The request stays Nothing, which keeps the caller from using its index as
      // well.
      state_.hotSpots.DeletePictureHotSpot(index_);
    } else {
      request_ = button == Control::Resize ? HotSpotRequest::Resize : HotSpotRequest::Move;
    }
    accept();
  }

  std::optional<Kind> ReadHotSpotKindRadios() const {
    // The ids were set from the kinds in AddKindsAndTools, so the cast gives back one of the kinds
    // in the table.
    return kinds_->checkedButton() ? std::optional(static_cast<Kind>(kinds_->checkedId())) : std::nullopt;
  }

  void ListFiles() {
    switch (ReadHotSpotKindRadios().value_or(Kind::ExitApplication)) {
      case Kind::Message: host_.Boxes().Tell("There are no parameters to set for a simple message", ""); break;
      case Kind::Program: ChooseProgram(); break;
      case Kind::Picture: ChoosePicture(); break;
      case Kind::Frame:
      case Kind::FrameAndExit: ChooseFrame(); break;
      default: break;
    }
  }

  // The text is a command line, in which a blank would end the program's name.
  void ChooseProgram() {
    const std::optional<ChosenFile> file = chooseFile_({.title = "Select Program Name", .filter = "*.EXE"});
    if (file) text_->SetText(QuoteArgument(file->path));
  }

  void ChoosePicture() {
    const std::optional<ChosenFile> file = chooseFile_({.title = "Select Image File", .filter = "*.PIC"});
    if (file) text_->SetText(file->path);
  }

  void ChooseFrame() {
    const std::optional<ChosenFile> document = chooseFile_({.title = "Select Document File Name", .filter = "*.KDX"});
    if (!document) return;
    const std::optional<FramesArray> frames = PrepareFrameIndex(host_, document->fullPath);
    // PrepareFrameIndex has told the reason already. This adds the outcome and closes the dialog
    // without storing the fields.
    if (!frames) {
      host_.Boxes().Tell("Unable to generate FRM file", "Error");
      return reject();
    }
    const std::optional<SelectedFrame> frame = SelectFrame(this, *frames);
    // A document a.kdx and a frame labelled intro give "!a.kdx!intro". Without a chosen frame the
    // reference is to the document alone, "!a.kdx".
    text_->SetText("!" + document->path + (frame ? "!" + frame->label : ""));
  }

  Host& host_;
  ViewerState& state_;
  size_t index_;
  const FileChooser& chooseFile_;
  HotSpotRequest request_ = HotSpotRequest::Nothing;
  QButtonGroup* kinds_ = new QButtonGroup(this);
  // Both fields are made before the constructor's body runs, which puts them into the layout and
  // then fills them.
  TextArea* text_ = Identify(Control::Text, new ActionText(PictureHotSpot::kLongestText));
  TextField* title_ = Identify(Control::Title, new TextField(PictureHotSpot::kLongestTitle));
};

}  // namespace

HotSpotRequest RunHotSpotDialog(QWidget* owner, Viewer& viewer, size_t index, const FileChooser& chooseFile) {
  HotSpotDialog dialog(owner, viewer, index, chooseFile);
  dialog.Run();
  // Run's own result isn't needed: after Cancel the request is still Nothing.
  return dialog.Request();
}

}  // namespace vorn::picview
