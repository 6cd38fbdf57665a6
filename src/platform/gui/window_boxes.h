// Message boxes on the screen.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/dos/prompter.h"

namespace vorn {

class WindowBoxes : public Prompter {
 public:
  // Owns the boxes while no dialog is open.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  Answer Show(const Box& box) override;

 private:
  QPointer<QWidget> mainWindow_;
};

}  // namespace vorn
