#include "lib/ui/program.h"

#include <array>
#include <csignal>
#include <future>
#include <thread>

#include <QApplication>

#include "lib/install_directory.h"
#include "platform/dos/code_page.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/home.h"
#include "platform/dos/interrupted_files.h"
#include "platform/gui/font.h"
#include "platform/gui/program_window.h"
#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

// A name that the suite cannot spell is refused: with a character changed it would name another file.
Result<std::vector<std::string>> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    std::optional<std::string> argument = FromUtf8(argv[i]);
    if (!argument) return Error{Format("%ls cannot be opened: %ls.", ShownUtf8(argv[i]), kNotInCodePage)};
    arguments.push_back(*std::move(argument));
  }
  return arguments;
}

// What the program opens is named by its first argument, after folio's level option: a file, or a frame reference
// after its '!'. Every program reads it so, a name with a leading dash too. None when that name has a drive or begins
// at a root.
std::optional<std::string> RelativeName(const std::vector<std::string>& arguments) {
  auto named = arguments.begin();
  if (named != arguments.end() && named->starts_with("-userid")) ++named;
  if (named == arguments.end()) return std::nullopt;
  std::string_view name = *named;
  if (name.starts_with('!')) name.remove_prefix(1);
  if (name.empty() || HasDrive(name) || IsSeparator(name.front())) return std::nullopt;
  return *named;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string commandLine;
  for (size_t i = 0; i < arguments.size(); ++i) commandLine += (i > 0 ? " " : "") + arguments[i];
  return commandLine;
}

}  // namespace

int RunProgram(int argc, char** argv, std::string_view name, ProgramKind kind,
               const std::function<int(Program&)>& run) {
  // A file that outgrows its quota is a failed write, not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Before any thread starts, so that every one of them ends the same way.
  RemoveTemporaryFilesWhenInterrupted();
  // The programs place their windows and move the pointer, which Wayland allows only through XWayland.
  const bool preferX11 = qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");

  // Both go on while Qt connects to the display.
  const HostPath home = HomeFolder();
  std::future<Status> preparingHome = std::async(std::launch::async, PrepareHome, home, ShippedHome());
  std::jthread preparingFonts(PrepareFonts);

  // The command line is ours alone.
  std::string option = "-platform";
  std::string platform = "xcb";
  std::array<char*, 3> qtArguments = {argv[0], option.data(), platform.data()};
  int qtArgumentCount = preferX11 ? 3 : 1;
  const QApplication application(qtArgumentCount, qtArguments.data());
  QApplication::setQuitOnLastWindowClosed(false);
  InstallProgramStyle();
  // Qt lists the system's fonts before the first text is measured; that goes on while the window is built. The
  // configuration that it reads must be there first, or it would be read twice at once.
  const std::jthread listingFonts([&preparingFonts] {
    preparingFonts.join();
    ListFonts();
  });
  QApplication::setWindowIcon(ProgramIcon(kind));

  WindowBoxes boxes;
  // A file that another program keeps locked leaves the windows alive, and its step may be given up.
  const LockWaitingScope lockWaiting(boxes);
  // A home that is set up in part would fail later in ways that hide why; the next start sets it up whole. One that
  // another program kept locked was not touched, and goes on as the last start left it.
  if (const Status prepared = preparingHome.get(); !prepared) {
    boxes.Tell(Format("The folder %ls cannot be set up:\n%ls", FromQt(QString::fromStdString(home)),
                      prepared.Failure().message),
               "VORN", Icon::Exclamation);
    if (prepared.Failure().code != InUse().code) return 1;
  }
  FileSystem files(home);
  const Status inCallersDirectory = EnterCallersDirectory(files);
  std::optional<std::string> applDir = ReadInstallDirectory(files.WinIni(), boxes);
  if (!applDir) return 0;

  HostProgramStarter starter(files, ProgramFolder());
  Host host(files, boxes, starter, std::move(*applDir));
  const InstanceLock instance(home, name);
  Result<std::vector<std::string>> spelled = ArgumentsOf(argc, argv);
  if (!spelled) {
    boxes.Tell(spelled.Failure().message, "VORN", Icon::Exclamation);
    return 1;
  }
  std::vector<std::string> arguments = *std::move(spelled);
  // Taken from the root of C:, a relative name would be another file than the one meant.
  if (const std::optional<std::string> relative = RelativeName(arguments); relative && !inCallersDirectory) {
    boxes.Tell(Format("%ls cannot be opened.\n\n%ls", *relative, inCallersDirectory.Failure().message), "VORN",
               Icon::Exclamation);
    return 1;
  }
  std::string commandLine = JoinArguments(arguments);
  Program program{host, boxes, std::move(arguments), std::move(commandLine), instance.IsFirst()};
  return run(program);
}

}  // namespace vorn
