#include "reader/window/folio_program.h"

#include <optional>

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include "lib/ui/program.h"
#include "platform/gui/dde_transport.h"
#include "platform/gui/program_window.h"
#include "reader/window/dde_items.h"
#include "reader/window/dde_server.h"
#include "reader/window/main_window.h"

namespace vorn::reader {
namespace {

constexpr int kLaterInstanceOffset = 24;

// The window manager tells the size of its frame only once the window is on the screen. Until then the client area
// takes the place, and then it shrinks so that the whole window does; a window that the user moves later is left alone.
class FramePlacement : public QObject {
 public:
  FramePlacement(QWidget& window, const QRect& place) : window_(window), place_(place) {
    window_.setGeometry(place_);
    window_.installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    const QEvent::Type type = event->type();
    // The frame is known by the first paint or activation at the latest, and no event tells of it as such.
    if (type == QEvent::Move || type == QEvent::Paint || type == QEvent::WindowActivate) Fit();
    return false;
  }

  void Fit() {
    const QMargins frame = window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) return;
    window_.removeEventFilter(this);
    window_.setGeometry(ClientPlace(place_, frame));
  }

  QWidget& window_;
  QRect place_;
};

}  // namespace

QRect MainWindowPlace(const QRect& screen, bool firstInstance) {
  const int offset = firstInstance ? 0 : kLaterInstanceOffset;
  return screen.adjusted(offset, offset, 0, 0);
}

QRect ClientPlace(const QRect& place, const QMargins& frame) { return place.marginsRemoved(frame); }

int FolioMain(int argc, char** argv, const AuthoringFactory& makeAuthoring) {
  return RunProgram(argc, argv, makeAuthoring ? "folio" : "foliolite", ProgramKind::Documents, [&](Program& program) {
    MainWindow window(program.host, makeAuthoring);
    program.boxes.SetMainWindow(&window);

    const QRect place = MainWindowPlace(window.screen()->availableGeometry(), program.firstInstance);
    std::optional<FramePlacement> placement;
    if (program.firstInstance) {
      window.setGeometry(place);
      window.setWindowState(Qt::WindowMaximized);
    } else {
      placement.emplace(window, place);
    }

    // Posted first, so that the first paint already has a frame to show.
    window.Post([&] { window.StartupMessage(program.commandLine, program.firstInstance); });
    window.show();

    DdeTransport transport;
    DdeServer server(program.host, transport, [&](DdeItemCode item) { return PokeItem(window, item); });
    // Without a bus address the bus library forks a helper to find one, and after a fork every page that the first
    // frame writes is copied. Other programs can reach this one once it is on the screen.
    const AfterFirstPaint serving([&] { transport.Serve(server, kDdeApplication); });
    return QApplication::exec();
  });
}

}  // namespace vorn::reader
