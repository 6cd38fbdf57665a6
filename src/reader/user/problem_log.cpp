#include "reader/user/problem_log.h"

#include "lib/text.h"
#include "platform/dos/lock_wait.h"

namespace vorn::reader {
namespace {

constexpr std::string_view kAddressKey = "address";
constexpr size_t kLongestRememberedAddress = 249;

// "Sat Mar  7 09:05:00 1992" and a line feed, in every locale.
std::string TimeStamp(const std::tm& time) {
  constexpr size_t kStampSize = 26;
  char stamp[kStampSize] = {};
  return asctime_r(&time, stamp) ? stamp : "\n";
}

std::string StackTrace(const HistoryRing& ring) {
  std::string trace = Format("Stack trace: %d frames\r\n", ring.Count());
  trace += "Frame No.,  Scroll Pos.,  File_Path_Name,  Frame_Title\r\n";
  for (int steps = 1; steps <= ring.Count(); ++steps) {
    const HistoryEntry& entry = ring.Back(steps);
    trace += Format("%05d  %05d  %ls  %ls\r\n", entry.frameNumber, entry.scrollPosition, entry.documentPath,
                    entry.frameTitle);
  }
  return trace;
}

}  // namespace

std::string ProblemLog::Path() const { return Format("%ls\\reports\\PROBLOG.RPT", host_.ApplDir()); }

std::optional<std::string_view> ProblemLog::DocumentTitle() const {
  return viewing_.CurrentDocument()->fileTag.GetAttributeValue("TITLE");
}

std::optional<std::string_view> ProblemLog::FrameTitle() const { return GetFrameTitle(viewing_.CurrentFrame().tag); }

std::string ProblemLog::RememberedAddress() const {
  return ReplaceAll(profile_.Get(kProgramSection, kAddressKey, "", kLongestRememberedAddress), "~", "\r\n");
}

void ProblemLog::RememberAddress(std::string_view address) const {
  profile_.Set(kProgramSection, kAddressKey, ReplaceAll(ReplaceAll(address, "\r", "~"), "\n", ""));
}

std::string ProblemLog::Entry(const ProblemReport& report) const {
  std::string entry = Format("\r\nPROBLEM REPORT ENTRY - DATE: %ls\r\n", TimeStamp(report.localTime));
  entry += Format("Pathname of current file: %ls\r\n", viewing_.DocumentPath());
  if (const auto title = DocumentTitle()) entry += Format("Document title: %ls\r\n", *title);
  if (const auto title = FrameTitle()) entry += Format("Frame title: %ls\r\n", *title);
  entry += "\r\nReporter's Address:\r\n" + CopyStringN(report.address, kLongestAddress);
  entry += "\r\n\r\nProblem Description:\r\n" + CopyStringN(report.description, kLongestProblemDescription);
  return entry + "\r\n\r\n" + StackTrace(ring_);
}

bool ProblemLog::AppendProblemReport(const ProblemReport& report) const {
  if (const Status appended = host_.Files().Append(Path(), Entry(report), kSharedFile); !appended) {
    // The form stays open with the report, which can be sent again once the log is free.
    const bool inUse = appended.Failure().code == InUse().code;
    host_.Boxes().Tell(Format("Could not create file: %ls", Path()) + (inUse ? "\n" + InUse().message : ""), "ERROR");
    return false;
  }
  RememberAddress(report.address);
  return true;
}

bool ProblemLog::CopyToDiskette(char drive) const {
  const std::string request = Format("Please insert a formatted floppy into drive %c:", drive);
  if (host_.Boxes().Ask(request, "  ", Buttons::OkCancel) != Answer::Ok) return true;
  const std::string target = Format("%c:\\problog.rpt", drive);
  if (host_.Files().Exists(target) &&
      !host_.Boxes().Confirm("Report file already exists on the floppy\nOverwrite?", "WARNING", Icon::Stop)) {
    return true;
  }
  const Result<std::string> log = host_.Files().Read(Path(), Links::Refuse);
  if (!log) {
    host_.ShowCodedMessage("U0001", Path(), log.Failure().message);
    return false;
  }
  const Status copied = host_.Files().Replace(target, *log, std::nullopt, Links::Refuse);
  if (!copied) host_.ShowCodedMessage("U0003", target, copied.Failure().message);
  return static_cast<bool>(copied);
}

}  // namespace vorn::reader
