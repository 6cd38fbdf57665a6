#include "reader/window/dde_items.h"

#include "platform/dos/ascii.h"
#include "platform/dos/code_page.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/pointer.h"
#include "reader/document/document.h"
#include "reader/render/frame_check.h"
#include "reader/window/main_window.h"

namespace vorn::reader {
namespace {

using ItemWork = void (*)(MainWindow& window, const std::string& argument);
using ArgumentTest = bool (*)(MainWindow& window, const std::string& argument);

// The clipboard's text behind two blanks.
std::optional<std::string> GetClipboardArgument() {
  const std::string text = ClipboardText().value_or("");
  return text.empty() ? std::nullopt : std::optional("  " + text);
}

bool CanBePainted(MainWindow& window, const std::string& argument) {
  return !FindFrameFault(argument, 0, *window.State().viewing.Styles());
}

void LoadFrame(MainWindow& window, const std::string& argument) {
  window.State().viewing.ShowForeignText(argument);
  window.Text().RequestRepaint();
}

// Naming the file can only make a path longer, so a file part longer than a document's path can be names no document.
// Such a text is turned away before a reference, a path or a message is made of it: it may be megabytes long.
bool CanBeReference(MainWindow& /*window*/, const std::string& argument) {
  const std::string_view reference = Trim(argument);
  return reference.substr(0, reference.find('!')).size() <= kLongestDocumentPath;
}

// A script's `echo` leaves a line end behind the reference.
void OpenDoc(MainWindow& window, const std::string& argument) {
  const Hourglass hourglass;
  window.State().navigator.GoToReference(Format("!%ls", Trim(argument)), History::Push);
}

void LoadPicture(MainWindow& window, const std::string& argument) {
  window.State().host.LaunchProgram(Format("plateshow %ls", argument));
}

// The clipboard's characters that the code page lacks would become '?', which names another file.
DdeAnswer RefuseUnspellableName(MainWindow& window) {
  return {false, [&window] {
            window.State().host.Boxes().Tell(Format("The name cannot be opened: %ls.", kNotInCodePage), "Warning",
                                             Icon::Exclamation);
          }};
}

DdeAnswer WithArgument(MainWindow& window, ItemWork work, ArgumentTest isSound = nullptr) {
  if (!window.MayBeDriven()) return {};
  const std::optional<std::string> argument = GetClipboardArgument();
  if (!argument) return {true};
  if (isSound && !isSound(window, *argument)) return {};
  return {true, [&window, work, argument] { work(window, *argument); }};
}

DdeAnswer WithName(MainWindow& window, ItemWork work, ArgumentTest isSound = nullptr) {
  if (window.MayBeDriven() && ClipboardHoldsForeignCharacters()) return RefuseUnspellableName(window);
  return WithArgument(window, work, isSound);
}

DdeAnswer AsCommand(MainWindow& window, Command command) {
  if (!window.MayBeSent(command)) return {};
  return {true, [&window, command] { window.RunCommand(command); }};
}

}  // namespace

DdeAnswer PokeItem(MainWindow& window, DdeItemCode item) {
  switch (item) {
    case DdeItemCode::LoadFrame: return WithArgument(window, LoadFrame, CanBePainted);
    case DdeItemCode::OpenDoc: return WithName(window, OpenDoc, CanBeReference);
    case DdeItemCode::LoadPicture: return WithName(window, LoadPicture);
    case DdeItemCode::ReloadDoc: return AsCommand(window, Command::Reload);
    case DdeItemCode::ReloadStyle: return AsCommand(window, Command::ReloadStyle);
    case DdeItemCode::UserResponse: return {window.MayBeDriven()};
    case DdeItemCode::None: break;
  }
  return {};
}

}  // namespace vorn::reader
