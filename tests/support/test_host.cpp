/*
 * Stands in for the user and the system around a Host. Construction fills the scratch home with
 * the built installation and an ini file that maps the drives, then puts the file system, boxes
 * and program starts on top and hooks the object into the host. From then on, boxes, starts and
 * followed references are recorded for the test to inspect, and a fatal error becomes an
 * exception.
 */
#include "tests/support/test_host.h"

#include <algorithm>
#include <iterator>

namespace vorn::test {
namespace {

namespace fs = std::filesystem;

HostPath FillHome(const Scratch& home) {
  fs::copy(BuildFolder() / "share/vorn", home.Path(), fs::copy_options::recursive);
  home.Write("win.ini", "[VORN]\nApplDir=C:/VORN\n[Drives]\nA=drive_a\nB=drive_b\nC=drive_c\nD=drive_d\n");
  for (const char* folder : {"drive_a", "drive_b", "drive_d", "drive_c/VORN/bookmark", "drive_c/VORN/reports"}) {
    fs::create_directories(home.Path() / folder);
  }
  return home.Path();
}

}  // namespace

Answer ScriptedBoxes::Show(const Box& box) {
  // A held report is answered at once but does not reach `shown` or `whenShown` until ShowWaiting.
  if (holds > 0 && IsReport(box)) {
    waiting.push_back(box);
    ++heldReports;
    return Answer::Ok;
  }
  shown.push_back(box);
  // Called before an answer is picked, so the callback can still add one to `answers`.
  if (whenShown) whenShown(box);
  // A box with only OK uses up no scripted answer.
  if (box.buttons == Buttons::Ok) return Answer::Ok;
  if (answers.empty()) return box.buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

void ScriptedBoxes::Release() {
  if (--holds == 0) ShowWaiting();
}

void ScriptedBoxes::ShowWaiting() {
  // The list is emptied before the loop, so a callback that causes another report does not disturb
  // the boxes being walked through.
  for (const Box& box : std::exchange(waiting, {})) {
    shown.push_back(box);
    if (whenShown) whenShown(box);
  }
}

std::vector<std::string> ScriptedBoxes::Take() {
  std::vector<std::string> texts;
  for (const Box& box : std::exchange(shown, {})) {
    // A coded message begins with its five-character code, such as F0004, which lets tests ignore
    // the wording.
    texts.push_back(box.caption == "Processing Error" ? box.text.substr(0, 5) : box.text);
  }
  return texts;
}

StartResult RecordedStarts::Start(std::string_view commandLine) {
  commandLines.emplace_back(commandLine);
  return result;
}

// The order of the members matters: `home` must exist before FillHome fills it for `files`, and
// `host` comes after the three it is given.
TestHost::TestHost() : files(FillHome(home)), host(files, boxes, starts, "C:/VORN") { host.SetHooks(this); }

void TestHost::Write(std::string_view path, std::string_view bytes, Naming naming) const {
  home.Write(*files.ToHost(path, naming), bytes);
}

std::string TestHost::Read(std::string_view path, Naming naming) const {
  return home.Read(*files.ToHost(path, naming));
}

void TestHost::MakeReadOnly(std::string_view path) const {
  // Replaces all permissions, leaving the owner's right to read. Root can write to the file all
  // the same.
  fs::permissions(*files.ToHost(path), fs::perms::owner_read);
}

PlantedLink TestHost::PlantLink(std::string_view path, std::optional<std::string> bytes) {
  // The counter gives each link a target of its own: elsewhere/1, elsewhere/2 and so on.
  return {*files.ToHost(path), home.Path() / "elsewhere" / std::to_string(++plantedLinks_), std::move(bytes)};
}

Outcome TestHost::GoToReference(std::string_view reference, History /*history*/) {
  followedReferences.emplace_back(reference);
  return Outcome::Done;
}

// Throwing keeps the code after the fatal call from running on, as the end of the program would.
void TestHost::FatalError(const ErrorPlace& place) { throw Fatal{place.position}; }

}  // namespace vorn::test
