// The main window of magnilens: its menus and keys, and what each command does.
#pragma once

#include <string>
#include <vector>

#include "lib/ui/file_dialog.h"
#include "platform/gui/program_window.h"
#include "zoom/commands.h"
#include "zoom/page_window.h"
#include "zoom/viewer.h"

namespace vorn::zoom {

class MainWindow : public ProgramWindow, private ViewerFrame {
 public:
  explicit MainWindow(Host& host);
  ~MainWindow() override;

  // Fills the screen, and opens the picture from the event loop.
  void Start(std::string commandLine);
  void MainWndProc(Command command);

  const Menus<Command>& MainMenu() const { return menus_; }
  PageWindow& Page() const { return *page_; }

 private:
  void ShowPicture(std::string_view name, const std::optional<ViewRegion>& region) override;
  void Exit() override;
  void CloseRequested() override;
  void keyPressEvent(QKeyEvent* event) override;

  void BuildMenus();
  void UpdateMenus();
  void ChooseFile();
  void ScrollBy(Command command);
  void Print(Command command);
  void ShowMarkerMenu();
  void RunMarkerCommand(Command command);

  Host& host_;
  Viewer viewer_;
  Menus<Command> menus_;
  std::vector<QMenu*> pageMenus_;  // Greyed without a page.
  QMenu* markerMenu_ = nullptr;
  PageWindow* page_ = nullptr;
  FileDialog fileDialog_;
  std::string filter_;
  ZoomPercentages percentages_;
};

}  // namespace vorn::zoom
