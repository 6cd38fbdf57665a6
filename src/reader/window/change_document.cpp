/*
 * Opens a document named by the start argument, by a reference stored in the user's profile, or by
 * a file box. The dialog only reports which button was pressed; ChangeDocument acts on it once the
 * dialog has closed. SavePreviousDocument writes the profile entry that the dialog shows and the
 * Previous choice opens. References must begin with '!' to reach the navigator.
 */
#include "reader/window/change_document.h"

#include <QGridLayout>

#include "lib/text.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"

namespace vorn::reader {
namespace {

// The values serve both as control ids and as the dialog's result. None is 0, the result of a
// rejected QDialog, so a cancelled dialog matches no choice.
enum class Control {
  None = 0,
  SelectNew = 1025,
  Default = 1027,
  Previous = 1028,
  DefaultField = 1033,
  PreviousField = 1034,
  CurrentField = 1035,
};

constexpr std::string_view kDefaultKey = "VORNDOC";
constexpr std::string_view kPreviousKey = "previousdoc";

// The fallback serves both keys, so the Previous choice also leads to reader.kdx when no previous
// document is stored.
std::string StoredReference(const ReaderState& state, std::string_view key) {
  return state.userProfile.Get(kProgramSection, key, Format("!%ls\\help\\reader.kdx", state.host.ApplDir()));
}

Outcome OpenReference(ReaderState& state, const std::string& reference, History history) {
  if (reference.starts_with('!')) return state.navigator.GoToReference(reference, history);
  state.host.ShowCodedMessage("S0001", reference);
  return Outcome::Failed;
}

// The path is not put into a reference, where a '$' or '!' in it would mean something else.
void SelectDocumentFile(QWidget* owner, ReaderState& state) {
  const std::optional<ChosenFile> file = state.fileDialog.OpenFileBox(
      owner, {.title = "Select Document File", .filter = "*.KDX", .documentPath = state.viewing.DocumentPath()});
  // No chosen file means nothing to do. Of the navigator's outcomes, only Failed is told to the
  // user here.
  if (file && state.navigator.GoToPlace(file->fullPath, 0) == Outcome::Failed) {
    state.host.ShowCodedMessage("S0003", "!" + file->path);
  }
}

Control ChangeDocProc(QWidget* owner, const ReaderState& state) {
  Dialog dialog(owner, "Change Document");
  auto* grid = new QGridLayout;
  const auto choice = [&](Control id, std::string_view text) {
    return dialog.NewButton(id, text, [&dialog, id] { dialog.done(static_cast<int>(id)); });
  };
  const auto addRow = [&](QWidget* left, Control id, std::string_view text) {
    auto* field = Identify(id, new TextField);
    field->SetText(text);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setMinimumWidth(dialog.TextSize(54, 1).width());
    // Each row adds two widgets, so the counts 0, 2 and 4 give rows 0, 1 and 2. This must be
    // worked out before either widget is added.
    const int row = grid->count() / 2;
    grid->addWidget(left, row, 0);
    grid->addWidget(field, row, 1);
  };

  const std::string previous = state.userProfile.Get(kProgramSection, kPreviousKey);
  addRow(new Label("Current Document:"), Control::CurrentField,
         state.viewing.DocumentLoaded() ? "!" + state.viewing.DocumentPath() : previous);
  addRow(choice(Control::Default, "&Default Document:"), Control::DefaultField, StoredReference(state, kDefaultKey));
  addRow(choice(Control::Previous, "&Previous Document:"), Control::PreviousField,
         previous.empty() ? "No Previous Doc." : previous);
  dialog.Body()->addLayout(grid);
  dialog
      .AddDefaultButton(Control::SelectNew, "&Select New Document",
                        [&] { dialog.done(static_cast<int>(Control::SelectNew)); })
      ->setFocus();
  dialog.AddCancelButton();
  dialog.Run();
  return static_cast<Control>(dialog.result());
}

}  // namespace

Outcome OpenStartDocument(ReaderState& state, const std::string& reference) {
  if (!reference.starts_with('!')) {
    // An argument without a leading '!' is not tried as a file name: unless it is empty,
    // OpenReference answers it with message S0001.
    return OpenReference(state, reference.empty() ? StoredReference(state, kDefaultKey) : reference, History::Skip);
  }
  std::string_view frame = std::string_view(reference).substr(1);
  // Only the file part goes through FromArgument. From "!guide.kdx!#3" it gets "guide.kdx", and
  // the frame part is put back behind the result.
  const std::string file = state.host.Files().FromArgument(TakeUntil(frame, '!'));
  return OpenReference(state, Format("!%ls!%ls", file, frame), History::Skip);
}

bool ChangeDocument(QWidget* owner, ReaderState& state) {
  const Control chosen = ChangeDocProc(owner, state);
  if (chosen == Control::SelectNew) SelectDocumentFile(owner, state);
  if (chosen == Control::Default) OpenReference(state, StoredReference(state, kDefaultKey), History::Push);
  // Opening the default document or a chosen file returns false even when it succeeds, so false
  // does not mean that the document is unchanged.
  return chosen == Control::Previous &&
         OpenReference(state, StoredReference(state, kPreviousKey), History::Push) == Outcome::Done;
}

void SavePreviousDocument(ReaderState& state) {
  if (!state.viewing.DocumentLoaded()) return;
  const std::string label = state.viewing.CurrentFrame().GetFrameLabel();
  // A frame without a label is stored as "#1", so that the reference still has a frame part. With
  // no document loaded, the earlier entry stays.
  const std::string reference = Format("!%ls!%ls", state.viewing.DocumentPath(), label == kNotAvailable ? "#1" : label);
  state.userProfile.Set(kProgramSection, kPreviousKey, reference);
}

}  // namespace vorn::reader
