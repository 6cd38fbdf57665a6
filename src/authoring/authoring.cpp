/*
 * Carries out the main window's authoring commands with helpers for documents, frames, dialogs and
 * the revisable editor, which work on the reader's viewing state and share one rewrite object.
 * RunCommand tries the document commands first and, while the editor is open, its keys and then
 * the edit commands. Edit commands pass through Edit, which checks for a selection or an insertion
 * point before the buffer is touched. EnterRevisableMode creates the editor windows, and
 * LeaveRevisableMode drops them once the frame has been settled.
 */
#include "authoring/authoring.h"

#include "authoring/dialogs/hot_spot_dialog.h"
#include "authoring/dialogs/illustration_dialog.h"
#include "authoring/dialogs/parser_dialog.h"
#include "authoring/dialogs/property_dialogs.h"
#include "authoring/editor/edit_commands.h"
#include "authoring/rewrite/notes.h"

namespace vorn::authoring {
namespace {

using reader::Command;

constexpr int kEditorFontHeight = 15;

}  // namespace

// The callbacks capture this and reach members that are set later or change with the mode, so they
// must not be called before construction is complete.
Authoring::Authoring(reader::MainWindow& window)
    : window_(window),
      state_(window.State()),
      host_(state_.host),
      rewrite_(host_, state_.viewing),
      documents_(host_, state_.viewing, state_.navigator, rewrite_,
                 [this](const FileRequest& request) { return ChooseFile(request); }),
      frames_(host_, state_.viewing, rewrite_),
      mode_(host_, state_.viewing, rewrite_),
      dialogs_{.host = host_,
               .viewing = state_.viewing,
               .rewrite = rewrite_,
               .fileDialog = state_.fileDialog,
               .layoutPanel = [this] { window_.LayoutWindows(); },
               .saveAs = [this] { documents_.SaveAs(); }} {}

// False tells the caller that the command was not handled here. Scrolling commands such as LineUp
// therefore come back unhandled unless the editor is open.
bool Authoring::RunCommand(Command command) {
  return RunDocumentCommand(command) || (RevisableMode() && (RunEditorKey(command) || RunEditCommand(command)));
}

void Authoring::StyleSheetReloaded() {
  if (!RevisableMode()) return;
  mode_.Editor().SetStyles(state_.viewing.Styles());
  windows_->View().ScrollLines(0);
  // The dialog may be open while the styles change, so its list is filled again; the pointer is
  // null when no dialog is open.
  if (tagEditor_) tagEditor_->FillStyleList();
}

// False means that the caller must not go on. A frame that cannot be settled keeps the editor
// open, and then the question about saving is not asked at all. Outside revisable mode the first
// step does nothing.
bool Authoring::SettleChanges() {
  LeaveRevisableMode();
  return !RevisableMode() && documents_.PromptSaveChanges();
}

bool Authoring::RunDocumentCommand(Command command) {
  switch (command) {
    case Command::New:
      // The properties are asked for only when a new document was really made.
      if (documents_.New()) window_.PostCommand(Command::FileProperties);
      break;
    case Command::Save: documents_.Save(); break;
    case Command::SaveAs: documents_.SaveAs(); break;
    case Command::CopyFrame: frames_.CopyFrameToClipboard(); break;
    case Command::CutFrame:
      // The copy has to come first, because both steps work on the current frame and the second
      // one removes it.
      frames_.CopyFrameToClipboard();
      frames_.CutCurrentFrame();
      break;
    case Command::PasteFrame: frames_.ShowPasteFrameDialog(&window_); break;
    case Command::FileProperties: EditFileProperties(&window_, dialogs_); break;
    case Command::FrameProperties: EditFrameProperties(&window_, dialogs_); break;
    case Command::Parser:
      // The main window is hidden while the box runs, so the box gets no owner, and the window
      // returns when the box is done.
      window_.hide();
      RunParserBox(nullptr, dialogs_);
      window_.show();
      break;
    case Command::RevisableMode:
    case Command::ComposedMode: SwitchRevisableMode(command); break;
    // Leaves the command to the editor's groups in RunCommand.
    default: return false;
  }
  return true;
}

// Uses the editor windows without a check, so it may run only in revisable mode, as RunCommand
// ensures.
bool Authoring::RunEditorKey(Command command) {
  switch (command) {
    case Command::EditorBackspace: windows_->RevTextWindowProc(EditKey::Backspace); break;
    case Command::EditorDelete: windows_->RevTextWindowProc(EditKey::Delete); break;
    case Command::EditorLeft: windows_->RevTextWindowProc(EditKey::Left); break;
    case Command::EditorRight: windows_->RevTextWindowProc(EditKey::Right); break;
    case Command::EditorUp: windows_->RevTextWindowProc(EditKey::Up); break;
    case Command::EditorDown: windows_->RevTextWindowProc(EditKey::Down); break;
    case Command::EditorInsert: windows_->ToggleInsertMode(); break;
    case Command::LineUp: windows_->View().Scroll(ScrollStep::LineUp); break;
    case Command::LineDown: windows_->View().Scroll(ScrollStep::LineDown); break;
    case Command::PageUp: windows_->View().Scroll(ScrollStep::PageUp); break;
    case Command::PageDown: windows_->View().Scroll(ScrollStep::PageDown); break;
    default: return false;
  }
  return true;
}

bool Authoring::RunEditCommand(Command command) {
  using enum EditNeeds;
  // Read before the command runs and copied into the function for the frame break.
  const int frameNumber = state_.viewing.CurrentFrame().number;
  switch (command) {
    case Command::EditCopy:
    case Command::EditCut: {
      // Copy and cut are one operation that differs only in whether the selection is removed.
      const SelectionUse use = {.remove = command == Command::EditCut, .toClipboard = true};
      Edit(Selection, [=](EditBuffer& buffer) { CopyOrCutSelection(buffer, use); });
      break;
    }
    case Command::EditPaste:
      Edit(InsertionPoint, [this](EditBuffer& buffer) { PasteClipboardAtCaret(host_.Boxes(), buffer); });
      break;
    case Command::CutToFile: Edit(Selection, [this](EditBuffer& buffer) { CutToFile(buffer); }); break;
    case Command::PasteFromFile: Edit(InsertionPoint, [this](EditBuffer& buffer) { PasteFromFile(buffer); }); break;
    case Command::InsertTag:
      Edit(InsertionPoint, [this](EditBuffer& buffer) { RunTagEditor(buffer, std::nullopt); });
      break;
    case Command::DefineHotSpot:
      Edit(Selection, [this](EditBuffer& buffer) { HotSpotDialog(&window_, dialogs_, buffer).Run(); });
      break;
    case Command::IncludeIllustration:
      Edit(InsertionPoint, [this](EditBuffer& buffer) { IncludeIllustration(buffer); });
      break;
    case Command::InsertFrameBreak:
      Edit(InsertionPoint, [=](EditBuffer& buffer) { InsertFrameBreak(buffer, frameNumber); });
      break;
    default: return false;
  }
  return true;
}

// Runs a command on the editor's buffer, or shows a note and changes nothing. A command that needs
// a selection needs an insertion point as well: the second check applies to both kinds.
void Authoring::Edit(EditNeeds needs, const std::function<void(EditBuffer&)>& command) {
  const EditBuffer& buffer = mode_.Editor().Buffer();
  if (needs == EditNeeds::Selection && !buffer.SelectionEnd()) {
    ShowNoSelection(host_.Boxes());
  } else if (!buffer.InsertionPoint()) {
    ShowNoInsertionPoint(host_.Boxes());
  } else {
    // The buffer above is only for reading; the command gets its writable one from the mode.
    mode_.Edit(command);
    windows_->View().ShowCaret();
  }
}

// Called by the editor windows for a tag in the view. A start tag opens in the tag editor, and any
// other kind of tag goes to the hot spot dialog.
void Authoring::EditTag(const ViewTag& tag) {
  Edit(EditNeeds::InsertionPoint, [&](EditBuffer& buffer) {
    if (tag.kind == MarkupKind::StartTag) return RunTagEditor(buffer, tag.start);
    HotSpotDialog(&window_, dialogs_, buffer, tag.start).Run();
  });
}

void Authoring::RunTagEditor(EditBuffer& buffer, std::optional<size_t> clickedTag) {
  TagDialog dialog(&window_, dialogs_, buffer, clickedTag);
  // The dialog lives on the stack, and this pointer clears itself when the dialog is destroyed.
  // Until then StyleSheetReloaded can reach it.
  tagEditor_ = &dialog;
  dialog.Run();
}

void Authoring::IncludeIllustration(EditBuffer& buffer) {
  IllustrationDialog(&window_, dialogs_, buffer, window_.Text().LastPaint().lineHeight).Run();
}

void Authoring::CutToFile(EditBuffer& buffer) {
  const std::optional<ChosenFile> file =
      ChooseFile({.title = "Cut to file...", .mode = FileMode::Save, .filter = "*.*"});
  if (!file) return;
  // Writing the selection there would overwrite files that the open document depends on.
  if (rewrite_.IsOwnFile(file->fullPath)) {
    ShowNote(host_.Boxes(), "That file is the open document, its backup or its index.\nChoose another one.");
  } else {
    CutSelectionToFile(host_, buffer, file->fullPath);
  }
}

void Authoring::PasteFromFile(EditBuffer& buffer) {
  const std::optional<ChosenFile> file = ChooseFile({.title = "Paste from file...", .filter = "*.*"});
  if (file) PasteFileAtCaret(host_, buffer, file->fullPath);
}

// Takes the request by value to add the path of the open document, so that no caller, the document
// commands included, has to supply it.
std::optional<ChosenFile> Authoring::ChooseFile(FileRequest request) {
  request.documentPath = state_.viewing.DocumentPath();
  return state_.fileDialog.OpenFileBox(&window_, request);
}

void Authoring::SwitchRevisableMode(Command command) {
  command == Command::RevisableMode ? EnterRevisableMode() : LeaveRevisableMode();
}

void Authoring::EnterRevisableMode() {
  // On failure nothing has been changed yet, and the reader stays in composed mode.
  if (!mode_.OpenRevisableEditor(state_.fonts.GetStyleFont(FontFamily::Courier, 0, kEditorFontHeight))) return;
  state_.viewing.SetScrollPosition(0);
  // From here on RevisableMode() is true, so the layout below can give the client area to the
  // editor.
  windows_ = std::make_unique<EditorWindows>(mode_.Editor(), insertMode_, host_.Boxes(),
                                             [this](const ViewTag& tag) { EditTag(tag); });
  windows_->setParent(window_.ClientArea());
  window_.LayoutWindows();
  windows_->show();
  windows_->setFocus();
}

void Authoring::LeaveRevisableMode() {
  // A frame that cannot be settled leaves the editor, its text and the mode as they are. Callers
  // find out by asking RevisableMode() afterwards.
  if (!RevisableMode() || !mode_.SettleFrame()) return;
  // Moves the focus away before the widget that may hold it is destroyed.
  window_.setFocus();
  // The windows work on the editor that the mode owns, so they go before the mode is closed. The
  // layout comes last, when RevisableMode() is already false.
  windows_.reset();
  mode_.Close();
  window_.LayoutWindows();
}

std::unique_ptr<reader::AuthoringTools> MakeAuthoring(reader::MainWindow& window) {
  return std::make_unique<Authoring>(window);
}

}  // namespace vorn::authoring
