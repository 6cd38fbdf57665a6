// What the viewer's logic needs of its window.
#pragma once

#include <string_view>

#include "lib/geometry.h"

namespace vorn::picview {

class ViewerFrame {
 public:
  virtual ~ViewerFrame() = default;

  // The room for the picture, without the scroll bars that are shown.
  virtual Size ClientSize() const = 0;
  virtual double PixelRatio() const = 0;
  // On the screen, with the window's frame.
  virtual Rect OuterRect() const = 0;
  // As far as the screen allows. A maximised window stays as it is.
  virtual void PlaceWindow(Point corner, Size client) = 0;
  virtual void SetTitle(std::string_view title) = 0;
  // Brings the scroll bars and the menus up to date at once, and the picture soon.
  virtual void Refresh() = 0;

  // Answers what waits for the window while a long picture is read, and drops the input. False once the program is to
  // end.
  virtual bool TakeWaitingEvents() = 0;

  // False when the user would rather stay with unsaved changes.
  virtual bool AskSaveChanges() = 0;
  // Ends the program after what is under way, and after the exit question.
  virtual void PostExit() = 0;
  // Ends it without a question.
  virtual void Quit(int exitCode) = 0;
};

}  // namespace vorn::picview
