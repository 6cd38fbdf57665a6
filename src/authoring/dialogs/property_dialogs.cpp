/*
 * Builds and runs the two boxes that edit the attributes of the frame tag and the file tag. A
 * shared base class lays out the rows of fields and the editor buttons, and each derived box adds
 * its own fields and fills them from the tag of its level. OK turns the fields into an attribute
 * string, and the base hands it to the context, which rewrites the tag. The box closes only when
 * that rewrite succeeds. Each entry function has the panel laid out again once its box is gone.
 */
#include "authoring/dialogs/property_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>

#include "authoring/dialogs/button_dialog.h"
#include "authoring/dialogs/panel_dialog.h"
#include "authoring/markup/properties.h"
#include "platform/gui/dialog.h"

namespace vorn::authoring {
namespace {

// One list of control ids serves both boxes. The values are neither consecutive nor in order, so
// each entry must spell out its number.
enum class Control {
  FrameLabel = 13053,
  ShowNumber = 13054,
  HideMenu = 13056,
  FrameTitle = 13057,
  FrameStyle = 13062,
  ChooseFrameStyle = 13063,
  FrameButtons = 13066,
  FramePanel = 13344,
  FileName = 13086,
  FileTitle = 13087,
  FileStyle = 13088,
  ChooseFileStyle = 13089,
  ChooseDomain = 13092,
  Domain = 13096,
  FileButtons = 13099,
  SaveAs = 13107,
  FilePanel = 13330,
};

constexpr size_t kLongestText = 127;
constexpr size_t kLongestPath = 67;
// Characters of room for the field column, which TextSize turns into a minimum width.
constexpr int kFieldColumns = 52;

// Rows of fields above the buttons that open the editors of the level.
class PropertyDialog : public Dialog {
 protected:
  // The layouts go into the body while they are still empty. The derived constructors fill them
  // later, so rows stay on top and the editor buttons at the bottom whatever is added, with the
  // stretch taking up spare height between them.
  PropertyDialog(QWidget* owner, std::string_view caption, const DialogContext& context, TagLevel level)
      : Dialog(owner, caption), context_(context), level_(level) {
    rows_->setColumnMinimumWidth(1, TextSize(kFieldColumns, 1).width());
    rows_->setColumnStretch(1, 1);
    Body()->addLayout(rows_);
    Body()->addStretch();
    Body()->addLayout(editors_);
  }

  // A null heading leaves column 0 empty, which lines a check box up with the fields above it. A
  // new QGridLayout already reports one row, so the first field lands in row 1. The row is taken
  // once, because adding the heading makes rowCount grow.
  void AddRow(QWidget* heading, QWidget* field) {
    const int row = rows_->rowCount();
    if (heading) rows_->addWidget(heading, row, 0);
    rows_->addWidget(field, row, 1);
  }

  // The button stands where other rows have their label. The lambda keeps title and pattern as
  // views, so their text must outlive the box; the callers here pass literals.
  void AddFileRow(Control button, std::string_view text, TextField* field, std::string_view title,
                  std::string_view pattern) {
    AddRow(NewButton(button, text, [=, this] { context_.ChooseFileInto(*field, title, pattern); }), field);
  }

  void AddStyleRow(Control button, TextField* field) {
    AddFileRow(button, "&Stylesheet File", field, "Select Stylesheet File", "*.sty");
  }

  void AddEditors(Control panel, Control buttons) {
    editors_->addWidget(NewButton(panel, "Control &Panel Editor", [this] { EditPanel(this, context_, level_); }));
    editors_->addWidget(NewButton(buttons, "Custom &Button Editor", [this] { EditButtons(this, context_, level_); }));
  }

  // The nested editors reopen the document, so the tag is taken anew each time.
  const TagRecord& Tag() const { return context_.TagOf(level_); }

  // A failed result is passed on unopened, so RewriteTag has to deal with it. When it returns
  // false the box stays open and the author's entries are kept.
  void Write(const Result<std::string>& attributes) {
    if (context_.RewriteTag(level_, attributes)) accept();
  }

  // Held by reference, so the context must outlive the box.
  const DialogContext& context_;
  TagLevel level_;
  // Both layouts are created without a parent. The addLayout calls in the constructor give them to
  // the body's layout, which then owns them.
  QGridLayout* rows_ = new QGridLayout;
  QHBoxLayout* editors_ = new QHBoxLayout;
};

class FramePropertyDialog : public PropertyDialog {
 public:
  FramePropertyDialog(QWidget* owner, const DialogContext& context)
      : PropertyDialog(owner, "FRAME PROPERTIES", context, TagLevel::Frame) {
    AddRow(new Label("Frame Label:", label_), label_);
    AddRow(new Label("Frame Title:", title_), title_);
    AddStyleRow(Control::ChooseFrameStyle, style_);
    AddRow(nullptr, showNumber_);
    AddRow(nullptr, hideMenu_);
    AddEditors(Control::FramePanel, Control::FrameButtons);
    AddDefaultButton(ControlId::Ok, "&OK", [this] { FramePropProc(); });
    AddCancelButton();

    // Reads the tag once to fill the fields. Later changes to the tag do not reach them.
    const FrameProperties properties = FrameProperties::Read(Tag());
    label_->SetWholeText(properties.label);
    title_->SetWholeText(properties.title);
    style_->SetWholeText(properties.style);
    showNumber_->setChecked(properties.showNumber);
    hideMenu_->setChecked(properties.hideMenu);
    label_->Select();
  }

 private:
  void FramePropProc() {
    Write(WriteFrameTag(Tag(), {.label = label_->Text(),
                                .title = title_->Text(),
                                .style = style_->Text(),
                                .showNumber = showNumber_->isChecked(),
                                .hideMenu = hideMenu_->isChecked()}));
  }

  // These initializers run after the base constructor and before the body of this one, so the
  // fields exist by the time the rows are added.
  TextField* label_ = Identify(Control::FrameLabel, new TextField(kLongestText));
  TextField* title_ = Identify(Control::FrameTitle, new TextField(kLongestText));
  TextField* style_ = Identify(Control::FrameStyle, new TextField(kLongestText));
  QCheckBox* showNumber_ = Identify(Control::ShowNumber, new QCheckBox("Show Frame Number"));
  QCheckBox* hideMenu_ = Identify(Control::HideMenu, new QCheckBox("Hide Menu Bar"));
};

class FilePropertyDialog : public PropertyDialog {
 public:
  FilePropertyDialog(QWidget* owner, const DialogContext& context)
      : PropertyDialog(owner, "FILE PROPERTIES", context, TagLevel::File) {
    AddRow(new Label("Filename:"), fileName_);
    AddRow(new Label("File Title:", title_), title_);
    AddStyleRow(Control::ChooseFileStyle, style_);
    AddFileRow(Control::ChooseDomain, "&Domain File    ", domain_, "Select Domain File", "*.lst");
    AddEditors(Control::FilePanel, Control::FileButtons);
    editors_->addWidget(NewButton(Control::SaveAs, "Save File &As", [this] { SaveAs(); }));
    AddDefaultButton(ControlId::Ok, "&OK", [this] { FilePropProc(); });
    AddCancelButton();

    const FileProperties properties = FileProperties::Read(Tag(), context.host.ApplDir());
    // The path is shown in a label, not a field: it changes only through Save As and is not among
    // the attributes that OK writes.
    fileName_->SetText(context.viewing.DocumentPath());
    title_->SetWholeText(properties.title);
    style_->SetWholeText(properties.style);
    domain_->SetWholeText(properties.domain);
    title_->Select();
  }

 private:
  // Only the path is read again. The other fields keep what the author has typed, and it still
  // takes OK to write them.
  void SaveAs() {
    context_.saveAs();
    fileName_->SetText(context_.viewing.DocumentPath());
  }

  void FilePropProc() {
    Write(WriteFileTag(Tag(), {.title = title_->Text(), .style = style_->Text(), .domain = domain_->Text()}));
  }

  Label* fileName_ = Identify(Control::FileName, new Label);
  TextField* title_ = Identify(Control::FileTitle, new TextField(kLongestText));
  TextField* style_ = Identify(Control::FileStyle, new TextField(kLongestPath));
  TextField* domain_ = Identify(Control::Domain, new TextField(kLongestPath));
};

}  // namespace

void EditFrameProperties(QWidget* owner, const DialogContext& context) {
  FramePropertyDialog(owner, context).Run();
  // Done after Cancel too, since a nested editor may have reopened the document before the box was
  // left.
  context.layoutPanel();
}

void EditFileProperties(QWidget* owner, const DialogContext& context) {
  FilePropertyDialog(owner, context).Run();
  // Needed after Cancel as well: Save As or a nested editor may already have taken effect.
  context.layoutPanel();
}

}  // namespace vorn::authoring
