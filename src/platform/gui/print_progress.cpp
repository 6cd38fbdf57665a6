#include "platform/gui/print_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace vorn {
namespace {

// A window system that has not shown the dialog by then never will.
constexpr int kLongestWaitForScreen = 2000;
constexpr int kExposureCheck = 10;

}  // namespace

void PrintProgress::Open() {
  setModal(true);
  show();
  // The window system shows a new window a moment later, and only then can it be drawn; the printing would not let it.
  QEventLoop waiting;
  QTimer check;
  QTimer::singleShot(kLongestWaitForScreen, &waiting, &QEventLoop::quit);
  QObject::connect(&check, &QTimer::timeout, &waiting, [&] {
    if (!isVisible() || (windowHandle() && windowHandle()->isExposed())) waiting.quit();
  });
  check.start(kExposureCheck);
  waiting.exec();
  GoesOn();
}

bool PrintProgress::GoesOn() {
  QCoreApplication::processEvents();
  return isVisible();
}

}  // namespace vorn
