// The authoring tools as the main window sees them: it hands them its commands and, in revisable mode, its client area.
#pragma once

#include <memory>

#include <QPointer>

#include "authoring/dialogs/tag_dialog.h"
#include "authoring/editor/editor_windows.h"
#include "authoring/editor/revisable_mode.h"
#include "authoring/rewrite/document_commands.h"
#include "authoring/rewrite/frame_clipboard.h"
#include "reader/window/main_window.h"

namespace vorn::authoring {

// Lives beside the main window and keeps references to it, its state and its host, so it must not
// outlive them.
class Authoring : public reader::AuthoringTools {
 public:
  explicit Authoring(reader::MainWindow& window);

  bool RunCommand(reader::Command command) override;
  void StyleSheetReloaded() override;
  bool SettleChanges() override;

  // The editor windows themselves are the flag for the mode, so no separate state can disagree
  // with them.
  bool RevisableMode() const override { return windows_ != nullptr; }
  // This and TypeCharacter use the windows unchecked and may be called only in revisable mode.
  void LayoutWindows(QSize client) override { windows_->resize(client); }
  void TypeCharacter(char typed) override { windows_->TypeCharacter(typed); }

 private:
  enum class EditNeeds { InsertionPoint, Selection };

  bool RunDocumentCommand(reader::Command command);
  bool RunEditorKey(reader::Command command);
  bool RunEditCommand(reader::Command command);
  void Edit(EditNeeds needs, const std::function<void(EditBuffer&)>& command);
  void EditTag(const ViewTag& tag);
  void RunTagEditor(EditBuffer& buffer, std::optional<size_t> clickedTag);
  void IncludeIllustration(EditBuffer& buffer);
  void CutToFile(EditBuffer& buffer);
  void PasteFromFile(EditBuffer& buffer);
  std::optional<ChosenFile> ChooseFile(FileRequest request);

  void SwitchRevisableMode(reader::Command command);
  void EnterRevisableMode();
  // May leave the mode on, when the frame cannot be settled.
  void LeaveRevisableMode();

  // The order matters: members are constructed as declared, and each of these is built from
  // earlier ones, such as the rewrite that the document commands, frames and mode share.
  reader::MainWindow& window_;
  reader::ReaderState& state_;
  Host& host_;
  DocumentRewrite rewrite_;
  DocumentCommands documents_;
  FrameClipboard frames_;
  // Qualified, because the method of the same name hides the type inside this class.
  authoring::RevisableMode mode_;
  DialogContext dialogs_;
  QPointer<TagDialog> tagEditor_;  // While it is open.
  InsertMode insertMode_ = InsertMode::Insert;
  // Declared last and so destroyed first, before the mode whose editor the windows use.
  std::unique_ptr<EditorWindows> windows_;
};

std::unique_ptr<reader::AuthoringTools> MakeAuthoring(reader::MainWindow& window);

}  // namespace vorn::authoring
