/*
 * Shows a dialog that edits the buttons of a file or of one frame and writes them back into the
 * document as tags. A ButtonEditor holds the set under edit, and after each change ShowButtons
 * brings the list, the form and the reader's panel into line with it. ConfirmEntryChange guards
 * entries in the form that were not applied yet. OK has the set turned into a text edit and
 * spliced into the document, while Edit restores the panel if nothing came of it.
 */
#include "authoring/dialogs/button_dialog.h"

#include <tuple>
#include <utility>

#include "authoring/dialogs/button_form.h"
#include "authoring/markup/button_editor.h"
#include "authoring/markup/button_tags.h"
#include "authoring/rewrite/notes.h"
#include "lib/ui/frame_selector.h"

namespace vorn::authoring {
namespace {

using reader::ButtonType;

enum class Control {
  List = 13024,
  Modify = 13026,
  Copy = 13028,
  ListFiles = 13029,
  Next = 13037,
  LinkBox = 13052,
  Cut = 13339,
  PasteBefore = 13340,
  PasteAfter = 13341,
  Defaults = 13342,
};

class ButtonDialog : public Dialog {
 public:
  // The level decides which set is edited: the file's own buttons or those now on the panel. The
  // list and the form have initializers of their own, so they exist before this body lays them
  // out.
  ButtonDialog(QWidget* owner, const DialogContext& context, TagLevel level)
      : Dialog(owner, "BUTTON EDITOR"),
        context_(context),
        level_(level),
        panel_(context.viewing.Panel()),
        editor_(level == TagLevel::File ? panel_.fileButtons : panel_.panelButtons) {
    auto* columns = new QHBoxLayout;
    columns->setSpacing(14);
    Body()->addLayout(columns);
    AddList(columns);
    AddForm(columns);
    AddButton(Control::Defaults, "&Get Default Buttons", [this] { GetDefaultButtons(); });
    AddDefaultButton(ControlId::Ok, "&OK", [this] { ButtonEditProc(); });
    AddCancelButton();
  }

  void Edit() {
    // Kept because ShowButtons puts the set under edit on the real panel as a preview, starting
    // with the call below.
    const reader::ButtonSet before = panel_.panelButtons;
    ShowButtons(0);
    list_->setFocus();
    // A rewrite has read the panel from the document anew.
    if (!Run() || !editor_.Changed()) panel_.panelButtons = before;
    // Lays the panel out once more, for either the restored set or the written one.
    context_.layoutPanel();
  }

 private:
  void AddList(QHBoxLayout* columns) {
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    columns->addLayout(column);
    column->addWidget(new Label("BUTTON:", list_));
    column->addWidget(list_, 1);
    // Wraps from the last button to the first: of 3 buttons, slot 2 leads to 0. The button is
    // disabled for an empty set, so the modulo never divides by zero.
    column->addWidget(
        NeedingButtons(NewButton(Control::Next, "&Next", [this] { MoveTo((slot_ + 1) % editor_.Count()); })));
    list_->setFixedWidth(TextSize(22, 1).width());
    list_->OnSelect([this] {
      // Nothing to do when the selection lands on the slot already in the form, as when MoveTo
      // puts it back.
      if (const std::optional<size_t> line = list_->Selection(); line && std::cmp_not_equal(*line, slot_))
        MoveTo(static_cast<int>(*line));
    });
  }

  void AddForm(QHBoxLayout* columns) {
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    columns->addLayout(column, 1);
    column->addLayout(form_.Fields());
    column->addWidget(form_.Types());

    auto* linkBox = Identify(Control::LinkBox, new QGroupBox("LINK INFORMATION/MESSAGE TEXT"));
    auto* link = new QHBoxLayout(linkBox);
    link->addWidget(form_.Link());
    link->addWidget(NewButton(Control::ListFiles, "&List Files", [this] { ListFiles(); }));
    column->addWidget(linkBox);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->addWidget(NeedingButtons(NewButton(Control::Modify, "&Modify", [this] { Modify(); })));
    row->addWidget(NeedingButtons(NewButton(Control::Copy, "Co&py", [this] { editor_.Copy(form_.Read()); })));
    row->addWidget(NeedingButtons(NewButton(Control::Cut, "Cu&t", [this] { Cut(); })));
    // Stays enabled for an empty set, where the slot is 0, since this is how a first button can be
    // pasted.
    row->addWidget(NewButton(Control::PasteBefore, "Paste &Before", [this] { Paste(slot_); }));
    row->addWidget(NeedingButtons(NewButton(Control::PasteAfter, "Paste &After", [this] { Paste(slot_ + 1); })));
  }

  // Records a command that makes sense only when there are buttons; ShowButtons enables or
  // disables all of these together.
  QPushButton* NeedingButtons(QPushButton* command) { return needingButtons_.emplace_back(command); }

  // After a change of the set: in the list, in the form and on the panel.
  void ShowButtons(int slot) {
    std::vector<std::string> labels;
    for (const auto& button : std::span(editor_.Buttons().slots).first(editor_.Count())) labels.push_back(button.label);
    list_->SetLines(labels);
    for (QPushButton* command : needingButtons_) command->setEnabled(!labels.empty());
    // Keeps the slot within the set: after the last of 3 buttons is cut, slot 2 becomes 1. For an
    // empty set the result is 0.
    ShowSlot(std::max(0, std::min(slot, editor_.Count() - 1)));
    panel_.panelButtons = editor_.Buttons();
    context_.layoutPanel();
  }

  void ShowSlot(int slot) {
    slot_ = slot;
    list_->Select(slot);
    // An empty set has no slot to read, so the form is only cleared.
    if (editor_.Count() == 0) return form_.Clear();
    form_.ShowButtonSlot(slot, editor_.Buttons().slots[slot]);
  }

  // False to stay with a form that has changes which were not applied.
  bool ConfirmEntryChange() {
    // Compares the whole form with the stored button. With an empty set there is nothing to
    // compare, and whatever the form holds is given up without a question.
    if (editor_.Count() == 0 || form_.Read() == editor_.Buttons().slots[slot_]) return true;
    return context_.host.Boxes().Confirm("Entry changed, Cancel It?", "Warning", Icon::Question);
  }

  void MoveTo(int slot) {
    if (ConfirmEntryChange()) return ShowSlot(slot);
    // The list may already show the line that was clicked, so it goes back to the slot still in
    // the form.
    list_->Select(slot_);
  }

  void Modify() {
    // An incomplete entry is refused and stays in the form to be completed.
    if (!editor_.Modify(slot_, form_.Read())) return Refuse({"Incomplete Button Definition"});
    ShowButtons(slot_);
  }

  void Cut() {
    // Copies the form as it stands, changes not yet applied included, and has to do so before the
    // slot is removed.
    editor_.Copy(form_.Read());
    editor_.Remove(slot_);
    // The same slot now holds the button that followed, or ShowButtons falls back to the new last
    // one.
    ShowButtons(slot_);
  }

  void Paste(int slot) {
    if (!ConfirmEntryChange()) return;
    // No button is pasted while one in the set is incomplete, and the message says which one.
    if (const std::optional<int> incomplete = editor_.FirstIncompleteButton()) {
      return Refuse(IncompleteButton(*incomplete));
    }
    if (!editor_.Paste(slot)) return;
    ShowButtons(slot);
    form_.ButtonLabel()->Select();
  }

  void GetDefaultButtons() {
    if (!ConfirmEntryChange()) return;
    // Replaces the whole set, but only in the dialog and on the panel; the document changes with
    // OK.
    editor_.ReplaceAll(panel_.defaultButtons);
    ShowButtons(0);
  }

  void ListFiles() {
    // Goes by the type chosen in the form, even if it has not been applied. Types not listed here
    // have no file to choose.
    switch (form_.Read().type) {
      case ButtonType::Frame: return ChooseFrame();
      case ButtonType::Picture: return context_.ChooseFileInto(*form_.Link(), "Select Picture File", "*.pic");
      case ButtonType::Program: return context_.ChooseProgramInto(*form_.Link(), "Select Program File", "*.exe");
      default: return;
    }
  }

  void ChooseFrame() {
    const std::optional<ChosenFile> file = context_.ChooseFile(this, "Select File", "*.kdx");
    if (!file) return;
    if (const std::optional<SelectedFrame> frame = SelectFrameLabel(this, context_.host, file->fullPath)) {
      // Both parts follow an exclamation mark, as in !manual.kdx!FRAME_1. Cancelling either choice
      // leaves the link as it was.
      form_.Link()->SetWholeText(Format("!%ls!%ls", file->path, frame->label));
    }
  }

  void ButtonEditProc() {
    // An unchanged set closes the dialog without touching the document. A failed write keeps the
    // dialog open, so the edits are not lost.
    if (ConfirmEntryChange() && (!editor_.Changed() || Write())) accept();
  }

  // Builds the edit without applying it. The last argument is the set one level up: the default
  // buttons for a file, the file's buttons for a frame.
  Result<TextEdit> ProposeEdit() const {
    const reader::Document& document = *context_.viewing.CurrentDocument();
    if (level_ == TagLevel::File) {
      // The file's buttons belong before the first frame, so the range ends where frame 0 begins.
      const ButtonRange range = {0, document.frames.FindFrameByNumber(0)->offset, document.fileTagStart};
      return WriteButtonTags(document.text, range, editor_.Buttons(), panel_.defaultButtons);
    }
    const reader::Frame& frame = context_.viewing.CurrentFrame();
    return WriteButtonTags(document.text, {frame.start, frame.end, frame.start}, editor_.Buttons(), panel_.fileButtons);
  }

  bool Write() {
    const Result<TextEdit> edit = ProposeEdit();
    if (!edit) Refuse(edit.Failure());
    // Stops here on either failure, so the setting below is written only after the document has
    // taken the edit.
    if (!edit || !context_.rewrite.Splice(edit->from, edit->to, edit->text)) return false;
    // The setting is written as it was read, so nothing is lost where the installation cannot be written to.
    const Profile settings = context_.host.Files().OpenProfile(context_.host.InstallPath("etc/vorn.ini"));
    std::ignore = settings.Set("Buttons", "Positions", panel_.panelMoveable ? "NOTFIXED" : "FIXED");
    return true;
  }

  void Refuse(const Error& error) const { ShowWarning(context_.host.Boxes(), error.message); }

  // Held by reference, so the context has to outlive the dialog.
  const DialogContext& context_;
  TagLevel level_;
  reader::PanelState& panel_;
  ButtonEditor editor_;
  int slot_ = 0;  // The one in the form.
  ListBox* list_ = Identify(Control::List, new ListBox);
  ButtonForm form_;
  std::vector<QPushButton*> needingButtons_;
};

}  // namespace

void EditButtons(QWidget* owner, const DialogContext& context, TagLevel level) {
  // The dialog is a temporary that lives until Edit returns, which is after the user has closed
  // it.
  ButtonDialog(owner, context, level).Edit();
}

}  // namespace vorn::authoring
