/*
 * Starts a program, waits until its stat line in /proc stops changing, and reads the peak memory
 * that the kernel recorded before killing it.
 */
#include "bench/program_memory.h"

#include <fstream>

#include <QProcess>
#include <QThread>

#include "lib/format.h"

namespace vorn::bench {
namespace {

constexpr double kMegabyte = 1 << 20;

std::string ProcessLine(const QProcess& process, std::string_view file, std::string_view start) {
  std::ifstream lines(Format("/proc/%ld/%s", process.processId(), file));
  // An empty start matches the first line.
  std::string line;
  while (std::getline(lines, line) && !line.starts_with(start)) continue;
  return line.substr(start.size());
}

}  // namespace

double PeakMegabytes(const test::TestHost& test, std::string_view program, const QStringList& arguments) {
  constexpr int kRestMilliseconds = 500;
  // The child inherits the environment, so this comes before the start.
  qputenv("VORN_HOME", test.home.Path().c_str());
  QProcess process;
  process.start(QString::fromStdString(test::BuildFolder() / "bin" / program), arguments);
  process.waitForStarted();
  // The line includes the processor time used, so two equal readings half a second apart mean an
  // idle program. The first reading is compared with "?" and so never ends the loop.
  for (std::string before, now = "?"; now != before; now = ProcessLine(process, "stat", "")) {
    before = now;
    QThread::msleep(kRestMilliseconds);
  }
  // The peak resident size in kB; it has to be read while the process still exists.
  const double kilobytes = std::stod(ProcessLine(process, "status", "VmHWM:"));
  process.kill();
  process.waitForFinished();
  return kilobytes * 1024 / kMegabyte;
}

}  // namespace vorn::bench
