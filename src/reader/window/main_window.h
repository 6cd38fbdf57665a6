// The document program's main window. It owns the program's state and its windows, and takes every command.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/captioned_window.h"
#include "platform/gui/program_window.h"
#include "reader/render/hot_spot_actions.h"
#include "reader/window/authoring_tools.h"
#include "reader/window/control_panel.h"
#include "reader/window/frame_printing.h"
#include "reader/window/kiosk_timer.h"
#include "reader/window/main_menu.h"
#include "reader/window/page_images.h"
#include "reader/window/text_window.h"
#include "reader/window/user_tools.h"

namespace vorn::reader {

class MainWindow : public ProgramWindow, private HostHooks, private DocumentClient, private ActionClient {
 public:
  explicit MainWindow(Host& host, const AuthoringFactory& makeAuthoring = {});
  ~MainWindow() override;

  // Shows the notice, which leads to the login; with -userid it opens the start document at once.
  void StartupMessage(std::string_view commandLine, bool firstInstance);

  // Does nothing unless the command's needs are met.
  void RunCommand(Command command);
  void PostCommand(Command command);

  ReaderState& State() { return state_; }
  // The parent of the child windows: all that lies under the menu bar.
  QWidget* ClientArea() const { return client_; }
  TextWindow& Text() const { return *text_; }
  FramePrinting& Printing() { return printing_; }
  KioskTimer& Kiosk() { return kiosk_; }

  // Shows the state anew: places the child windows, and brings the buttons, the menus and the frame up to date.
  void LayoutWindows();
  // False while the current frame must not change unasked: before the login, under a dialog, in revisable mode.
  bool MayBeDriven() const;
  // Whether another program may have the command run now.
  bool MayBeSent(Command command) const;

 private:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void CloseRequested() override { Exit(false); }

  Outcome GoToReference(std::string_view reference, History history) override;
  void FatalError(const ErrorPlace& place) override;

  void FrameShown() override;
  bool SettleChanges() override;
  void DocumentUnreachable(const std::string& path) override;

  std::string AskQuery(std::string_view prompt) override;
  void RepaintFrame() override { text_->RequestRepaint(); }
  void ShowPicture(std::string_view name) override;
  void Exit(bool regardless) override;

  void LoginMessage();
  void BeginSession(Identity identity);
  void OpenDefaultDocumentMessage();
  bool SettleConfiguration();

  Needs Conditions() const;
  bool InRevisableMode() const { return authoring_ && authoring_->RevisableMode(); }
  void UpdateMenus() { menu_.Update(state_, Conditions()); }
  void PressButton(const ButtonRecord& button);
  void ActivateHotSpot(const HotSpotRecord& record, bool first);

  void ZelWndProc(Command command);
  bool RunMovementCommand(Command command);
  bool RunViewCommand(Command command);
  void OpenCommand();
  void ReloadStyleCommand();

  ReaderState state_;
  UserTools userTools_{this, state_.host, state_.identity, state_.viewing, state_.navigator};
  Instructions instructions_;
  HotSpotActions hotSpotActions_;
  MainMenu menu_;
  QWidget* client_;
  TextWindow* text_;
  CaptionedWindow* textFrame_;
  ControlPanel* panel_;
  PageImages pageImages_{client_, state_.host, state_.viewing};
  FramePrinting printing_;
  KioskTimer kiosk_;
  std::unique_ptr<AuthoringTools> authoring_;

  std::string startDirectory_ = state_.host.Files().CurrentDirectory();
  std::string startReference_;
  bool skipExitPrompt_ = false;
};

}  // namespace vorn::reader
