#include "reader/window/folio_program.h"

#include <QApplication>
#include <QScreen>

#include "lib/ui/program.h"
#include "platform/gui/dde_transport.h"
#include "platform/gui/program_window.h"
#include "reader/window/dde_items.h"
#include "reader/window/dde_server.h"
#include "reader/window/main_window.h"

namespace vorn::reader {
namespace {

constexpr int kLaterInstanceOffset = 24;

}  // namespace

QRect MainWindowPlace(const QRect& screen, bool firstInstance) {
  const int offset = firstInstance ? 0 : kLaterInstanceOffset;
  return screen.adjusted(offset, offset, 0, 0);
}

int FolioMain(int argc, char** argv, const AuthoringFactory& makeAuthoring) {
  return RunProgram(argc, argv, makeAuthoring ? "folio" : "foliolite", ProgramKind::Documents, [&](Program& program) {
    MainWindow window(program.host, makeAuthoring);
    program.boxes.SetMainWindow(&window);

    const QRect place = MainWindowPlace(window.screen()->availableGeometry(), program.firstInstance);
    window.move(place.topLeft());
    window.resize(place.size());
    if (program.firstInstance) window.setWindowState(Qt::WindowMaximized);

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
