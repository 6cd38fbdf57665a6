/*
 * Polls for a modal dialog from a timer, so that test code can act inside the dialog's own event
 * loop, and starts the tests under Qt without a display.
 */
#include "tests/support/gui_test.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace vorn::test {

void WhenDialogOpens(std::function<void(QWidget&)> drive) {
  auto* poll = new QTimer(qApp);
  const QPointer<QWidget> alreadyOpen = QApplication::activeModalWidget();
  QObject::connect(poll, &QTimer::timeout, [poll, alreadyOpen, drive = std::move(drive)] {
    const QPointer<QWidget> dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == alreadyOpen) return;
    // Stopped first, as `drive` may open another dialog whose event loop would fire the timer
    // again.
    poll->stop();
    drive(*dialog);
    if (dialog && dialog->isVisible()) static_cast<QDialog*>(dialog.data())->done(QDialog::Rejected);
  });
  poll->start(1);
}

void Settle() {
  constexpr int kLongestChain = 20;
  for (int round = 0; round < kLongestChain; ++round) QApplication::processEvents();
}

}  // namespace vorn::test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Qt reads this when the application object is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
