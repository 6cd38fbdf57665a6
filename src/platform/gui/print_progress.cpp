#include "platform/gui/print_progress.h"

#include <QCoreApplication>

namespace vorn {

void PrintProgress::Open() {
  setModal(true);
  show();
  GoesOn();
}

bool PrintProgress::GoesOn() {
  QCoreApplication::processEvents();
  return isVisible();
}

}  // namespace vorn
