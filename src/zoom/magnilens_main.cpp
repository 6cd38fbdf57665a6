// magnilens, the viewer of scanned pages.
#include <QApplication>

#include "lib/ui/program.h"
#include "zoom/main_window.h"

namespace {

int MagnilensMain(vorn::Program& program) {
  vorn::zoom::MainWindow window(program.host);
  program.boxes.SetMainWindow(&window);
  // Start posts the opening of the file instead of doing it, so the page is opened from the event
  // loop that follows.
  window.Start(vorn::zoom::CommandLineOfArguments(program.host.Files(), program.arguments));
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  return vorn::RunProgram(argc, argv, "magnilens", vorn::ProgramKind::PageImages, MagnilensMain);
}
