// The one interface through which the hot-spot editor plugs into the viewer, which is complete without it.
#pragma once

#include <QCursor>

#include "lib/geometry.h"
#include "picview/commands.h"
#include "platform/gui/menus.h"

namespace vorn::picview {

class ViewerEditor {
 public:
  struct MenuItems {
    Menus<Command>::Items file;  // Before the viewer's own.
    Menus<Command>::Items edit;
    Menus<Command>::Items help;  // After the viewer's own.
  };

  virtual ~ViewerEditor() = default;

  virtual MenuItems Items() const = 0;
  virtual void UpdateMenus(Menus<Command>& menus) const = 0;
  // Gets the commands that the viewer does not know.
  virtual void EditorCommand(Command command) = 0;

  // While it is on, the left button and the pointer's shape are the editor's.
  virtual bool IsOn() const = 0;
  virtual QCursor Pointer(bool overHotSpot) const = 0;
  // The point is in display coordinates.
  virtual void LeftButtonDown(Point point, std::optional<size_t> hotSpot) = 0;

  // Both are false when there are changes that have been neither saved nor given up.
  virtual bool AskSaveChanges() = 0;
  virtual bool AskBeforeExit() = 0;
};

}  // namespace vorn::picview
