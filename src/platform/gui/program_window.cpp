#include "platform/gui/program_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "platform/dos/ascii.h"
#include "platform/gui/dialog.h"

namespace vorn {

ProgramWindow::ProgramWindow() {
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
  menuBar()->setNativeMenuBar(false);
}

void ProgramWindow::SetCaption(std::string_view caption) { setWindowTitle(WindowTitle(caption)); }

void ProgramWindow::ReadFrameStyle(const Profile& settings, std::string_view section) {
  const auto wanted = [&](std::string_view key) { return StartsWithNoCase(settings.Get(section, key, "yes"), "YES"); };
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (wanted("ShowSysMenu")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (wanted("ShowMaxMin")) flags |= Qt::WindowMinMaxButtonsHint;
  setWindowFlags(flags);
}

void ProgramWindow::Post(std::function<void()> work) {
  QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// A busy program may be sent two requests. The second must not begin to exit under the questions of the first.
void ProgramWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Post([this] {
    if (!QApplication::activeModalWidget()) CloseRequested();
  });
}

void EndProgram(int exitCode) { QCoreApplication::exit(exitCode); }

bool IsUserBeingAsked() { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); }

}  // namespace vorn
