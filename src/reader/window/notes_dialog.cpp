/*
 * Shows the notes of the current frame and the lists of private and public notes in one dialog,
 * where they can be saved, changed, removed, viewed and printed. Both halves are built by the same
 * code from two tables, and each button passes its kind of note to a shared method. NoteEditor
 * holds the state: a command goes to it first, and the widgets are then filled again from its
 * Display. The dialog never moves to a frame itself; it keeps the chosen place, which
 * OpenNotesDialog returns to the caller.
 */
#include "reader/window/notes_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/pointer.h"
#include "platform/gui/qt_text.h"
#include "reader/user/note_editor.h"
#include "reader/window/note_printing.h"

namespace vorn::reader {
namespace {

struct ButtonSpec {
  int id;
  std::string_view text;
};

struct SideSpec {
  int listId;
  ButtonSpec saveNew, modify, remove, view, list, goToFrame;
};

// The letter after & is the button's Alt shortcut. The letters N, M, R, V, L and G here, A, O, E,
// I, S and T on the public side and P for Print are all different; a repeated one would make the
// shortcut ambiguous.
constexpr SideSpec kPrivateSide = {.listId = 1712,
                                   .saveNew = {2730, "Save &New Private"},
                                   .modify = {2728, "&Modify Private"},
                                   .remove = {2724, "&Remove Private"},
                                   .view = {2733, "&View"},
                                   .list = {2739, "&List"},
                                   .goToFrame = {2732, "&Goto Frame"}};
constexpr SideSpec kPublicSide = {.listId = 1713,
                                  .saveNew = {2731, "S&ave New Public"},
                                  .modify = {2729, "M&odify Public"},
                                  .remove = {2725, "R&emove Public"},
                                  .view = {2735, "V&iew"},
                                  .list = {2740, "Li&st"},
                                  .goToFrame = {2734, "Go&to Frame"}};

class UserNoteProc : public Dialog {
 public:
  UserNoteProc(QWidget* owner, Prompter& boxes, UserNotes& notes)
      : Dialog(owner, "User Defined Note(s)"), boxes_(boxes), notes_(notes), editor_(boxes, notes) {
    title_->setReadOnly(true);
    // The title can be clicked, for instance to select and copy it, but Tab passes it by.
    title_->setFocusPolicy(Qt::ClickFocus);
    text_->setMinimumSize(TextSize(kNoteColumns, kNoteRows));
    auto* form = new QFormLayout;
    form->addRow(new Label("Frame Title:"), title_);
    auto* sides = new QHBoxLayout;
    sides->addWidget(MakeSide(NoteKind::Private, kPrivateSide));
    sides->addWidget(MakeSide(NoteKind::Public, kPublicSide));
    Body()->addLayout(form);
    Body()->addWidget(text_, 1);
    Body()->addLayout(sides, 1);
    print_ = AddButton(Control::Print, "&Print", [this] { Print(); });
    AddCancelButton();
    // No button suits Enter in a list better than another, and the first would save a second copy of the note.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    // Must follow the creation of both sides and of the Print button, because it reaches all of
    // them, and print_ is null until then.
    ShowLists();
  }

  // Empty unless the user left the dialog by going to a frame.
  const std::optional<StoredPlace>& Destination() const { return destination_; }

 private:
  enum class Control { Title = 1714, Text = 2726, Print = 2741 };
  static constexpr int kNoteColumns = 80;
  static constexpr int kNoteRows = 9;
  static constexpr int kListColumns = 36;
  static constexpr int kListRows = 6;

  struct Side {
    ListBox* list;
    QPushButton* saveNew;
    QPushButton* modify;
    QPushButton* remove;
    // The buttons that act on the selected line of the list. They are enabled only while the list
    // has lines.
    std::array<QPushButton*, 3> forSelection;
  };

  QWidget* MakeSide(NoteKind kind, const SideSpec& spec) {
    auto* group = new QGroupBox(ToQt(Format("%s Notes", NameOf(kind))));
    auto* grid = new QGridLayout(group);
    const auto button = [&](const ButtonSpec& which, void (UserNoteProc::*command)(NoteKind), int row, int column) {
      // The callback holds copies of kind and command, since it runs long after MakeSide has
      // returned; references to them would dangle.
      QPushButton* made = NewButton(which.id, which.text, [this, kind, command] { (this->*command)(kind); });
      grid->addWidget(made, row, column);
      return made;
    };
    // A reference into sides_, so the widgets made below are the ones that ShowLists and ShowNote
    // find under the same kind.
    Side& side = sides_[kind];
    side.saveNew = button(spec.saveNew, &UserNoteProc::SaveNew, 0, 0);
    side.modify = button(spec.modify, &UserNoteProc::Modify, 0, 1);
    side.remove = button(spec.remove, &UserNoteProc::Remove, 0, 2);
    side.list = Identify(spec.listId, new ListBox);
    side.list->setMinimumSize(TextSize(kListColumns, kListRows));
    // With the size hint ignored, long previews cannot widen the dialog; the minimum size above
    // still applies.
    side.list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    side.list->OnDoubleClick([this, kind] { GoToFrame(kind); });
    grid->addWidget(side.list, 1, 0, 1, 3);
    side.forSelection = {button(spec.view, &UserNoteProc::View, 2, 0), button(spec.list, &UserNoteProc::List, 2, 1),
                         button(spec.goToFrame, &UserNoteProc::GoToFrame, 2, 2)};
    return group;
  }

  void ShowLists() {
    for (const NoteKind kind : kNoteKinds) {
      const NoteSide& shown = editor_.Display().sides[kind];
      sides_[kind].list->SetLines(shown.previews);
      // The selection comes after SetLines, since the line it names must exist in the list first.
      if (shown.selection) sides_[kind].list->Select(*shown.selection);
      for (QPushButton* button : sides_[kind].forSelection) button->setEnabled(!shown.listed.empty());
    }
    ShowNote();
    text_->setFocus();
  }

  // Leaves the lists alone, so the selected line remains after View or List. ShowLists calls it to
  // finish a full refresh.
  void ShowNote() {
    const NoteDisplay& display = editor_.Display();
    title_->SetText(display.title);
    text_->SetText(display.text);
    text_->setReadOnly(display.readOnly);
    print_->setEnabled(display.canPrint);
    for (const NoteKind kind : kNoteKinds) {
      sides_[kind].saveNew->setEnabled(display.sides[kind].canSaveNew);
      sides_[kind].modify->setEnabled(display.sides[kind].canModify);
      sides_[kind].remove->setEnabled(display.sides[kind].canRemove);
    }
  }

  // A note that was written closes the dialog. Otherwise the dialog stays open with the typed text
  // untouched and the focus back in it, so the user can try again.
  void EndIf(bool written) {
    if (written) return accept();
    text_->setFocus();
  }

  // The text comes from the field and not from Display, which does not have what the user has
  // typed since.
  void SaveNew(NoteKind kind) { EndIf(editor_.SaveNew(kind, text_->Text())); }

  void Modify(NoteKind kind) { EndIf(editor_.Modify(kind, text_->Text())); }

  void Remove(NoteKind kind) {
    // If nothing was removed, returning here keeps the text as typed, because ShowLists would fill
    // the field anew.
    if (!editor_.RemoveFrameNote(kind)) return;
    // Removing the last note of this kind closes the dialog, even if the other side still has
    // some.
    if (notes_.List(kind).empty()) return accept();
    ShowLists();
  }

  void View(NoteKind kind) { ShowSelected(kind, &NoteEditor::View); }

  void List(NoteKind kind) { ShowSelected(kind, &NoteEditor::List); }

  // View and List differ only in the editor method passed here. Without a selected line nothing
  // happens.
  void ShowSelected(NoteKind kind, void (NoteEditor::*command)(NoteKind, size_t)) {
    const std::optional<size_t> line = sides_[kind].list->Selection();
    if (!line) return;
    (editor_.*command)(kind, *line);
    ShowNote();
  }

  void GoToFrame(NoteKind kind) {
    const std::optional<size_t> line = sides_[kind].list->Selection();
    if (!line) return;
    // The line number of the list serves as an index into listed, so the previews and listed must
    // have the same order and length.
    destination_ = editor_.Display().sides[kind].listed[*line].Place();
    accept();
  }

  void Print() {
    const Hourglass hourglass;
    PrintJob job;
    if (!job.ChoosePrinter(this)) return boxes_.Tell("Error in Print", "Print Message");
    // Prints what the fields show now, including changes that have not been saved.
    if (const Status printed = PrintNote(job, title_->Text(), text_->Text()); !printed) {
      boxes_.Tell("Error in Print\n" + printed.Failure().message, "Print Message");
    }
  }

  // The dialog keeps references to the prompter and the notes, so both must outlive it.
  Prompter& boxes_;
  UserNotes& notes_;
  NoteEditor editor_;
  TextField* title_ = Identify(Control::Title, new TextField);
  TextArea* text_ = Identify(Control::Text, new TextArea(kLongestNote));
  PerNoteKind<Side> sides_;
  QPushButton* print_ = nullptr;
  std::optional<StoredPlace> destination_;
};

}  // namespace

// An empty result means either that no document is loaded, which the user is told, or that the
// dialog was closed without choosing a frame. In both cases the caller has nowhere to go.
std::optional<StoredPlace> OpenNotesDialog(QWidget* owner, Prompter& boxes, UserNotes& notes, const Viewing& viewing) {
  if (!viewing.DocumentLoaded()) {
    boxes.Tell("NO CURRENT DOCUMENT SELECTED!\nPlease select a document.", "User Defined Note ERROR!", Icon::Stop);
    return std::nullopt;
  }
  UserNoteProc dialog(owner, boxes, notes);
  dialog.Run();
  return dialog.Destination();
}

}  // namespace vorn::reader
