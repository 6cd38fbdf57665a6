// The one interface through which the authoring tools plug into the main window. foliolite has none.
#pragma once

#include <functional>
#include <memory>

#include <QSize>

#include "reader/window/commands.h"

namespace vorn::reader {

class MainWindow;

class AuthoringTools {
 public:
  virtual ~AuthoringTools() = default;

  // Sees every command whose needs are met before the main window does; true when it was the tools' own.
  virtual bool RunCommand(Command command) = 0;
  // The sheet in force was exchanged from outside.
  virtual void StyleSheetReloaded() = 0;
  // Leaves revisable mode and asks the save question, as far as needed; false when the user cancelled.
  virtual bool SettleChanges() = 0;

  // While this holds, the tools' windows fill the main window's client area and get what is typed.
  virtual bool RevisableMode() const = 0;
  virtual void LayoutWindows(QSize client) = 0;
  virtual void TypeCharacter(char typed) = 0;
};

using AuthoringFactory = std::function<std::unique_ptr<AuthoringTools>(MainWindow&)>;

}  // namespace vorn::reader
