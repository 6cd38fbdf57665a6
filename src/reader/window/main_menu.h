// The menu bar of the document program. What it shows follows from the program's state.
#pragma once

#include <functional>
#include <vector>

#include "platform/gui/menus.h"
#include "reader/window/commands.h"
#include "reader/window/reader_state.h"

namespace vorn::reader {

class MainMenu {
 public:
  MainMenu(QMenuBar* bar, bool authoring, std::function<void(Command)> run);

  void Update(const ReaderState& state, Needs conditions);

 private:
  void UpdateTexts(const ReaderState& state, Needs conditions);

  Menus<Command> menus_;
  std::vector<Command> commands_;
  std::vector<std::pair<QMenu*, Needs>> wholeMenus_;
};

}  // namespace vorn::reader
