// The main window's start, login and exit.
#include <tuple>

#include "reader/document/audit_file.h"
#include "reader/window/change_document.h"
#include "reader/window/login_dialog.h"
#include "reader/window/main_window.h"

namespace vorn::reader {

void MainWindow::StartupMessage(std::string_view commandLine, bool firstInstance) {
  const StartOptions options = ParseUserIdOption(commandLine);
  startReference_ = options.startReference;
  skipExitPrompt_ = !firstInstance || options.userLevel == kVisitorLevel;
  if (options.userLevel) return BeginSession(Identity::WithoutLogin(state_.host, *options.userLevel));

  menuBar()->hide();
  // Without a notice there would be no way to the login.
  if (GoToReference(Format("!%s/etc/license.kdx!#1", state_.host.ApplDir()), History::Skip) != Outcome::Done)
    LoginMessage();
}

void MainWindow::LoginMessage() {
  menuBar()->show();
  textFrame_->hide();
  std::optional<Identity> identity = RunLogin(this, state_.host);
  textFrame_->show();
  if (!identity) return EndProgram(0);
  BeginSession(std::move(*identity));
}

void MainWindow::BeginSession(Identity identity) {
  state_.identity = std::move(identity);
  state_.options.expertLevel = state_.identity.expertLevel;
  userTools_.LoadUserFiles();
  state_.navigationEnabled = true;
  OpenDefaultDocumentMessage();
}

void MainWindow::OpenDefaultDocumentMessage() {
  // A relative start reference means the directory in which the program was started, not the notice's.
  std::ignore = state_.host.Files().EnterDirectory(startDirectory_);
  if (OpenStartDocument(state_, startReference_) != Outcome::Done) LayoutWindows();
  state_.viewing.EnterDocumentDirectory();
}

void MainWindow::Exit(bool regardless) {
  if (InRevisableMode()) RunCommand(Command::ComposedMode);
  const bool settled = !InRevisableMode() && SettleConfiguration() && SettleChanges();
  if (settled || regardless) EndProgram(0);
}

// False when the user wants to go on.
bool MainWindow::SettleConfiguration() {
  if (skipExitPrompt_) return true;
  const Answer answer = state_.host.Boxes().Ask(
      "Do you want to save the current configuration\nfor selection later? (Yes / No)\n\nPress Cancel to continue this "
      "session.",
      "*** Exiting ***", Buttons::YesNoCancel);
  if (answer == Answer::Yes) {
    SavePreviousDocument(state_);
    userTools_.SaveHistory();
  }
  return answer != Answer::Cancel;
}

// The host ends the program when this returns. A text that another program sent must not be able to do that.
void MainWindow::FatalError(const ErrorPlace& place) {
  if (state_.viewing.IsForeignText(place.text)) throw ForeignTextFault();
  ReportFatalError(state_.host, state_.viewing.PathInHand(), place, authoring_ != nullptr);
}

}  // namespace vorn::reader
