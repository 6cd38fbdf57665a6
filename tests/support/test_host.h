// A host for tests: a scratch home with the shipped installation, scripted boxes and recorded program starts.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "lib/host.h"
#include "tests/support/scratch.h"

namespace vorn::test {

class ScriptedBoxes : public Prompter {
 public:
  Answer Show(const Box& box) override;
  // Reports wait while held, and join `shown` when the last hold ends.
  void Hold() override { ++holds; }
  void Release() override;
  void ShowWaiting() override;

  // The texts shown since the last call; of a coded message only the code.
  std::vector<std::string> Take();

  std::vector<Box> shown;
  // For the next boxes that offer a choice. When they run out the answer is OK or Yes.
  std::deque<Answer> answers;
  // Sees each box as it is shown.
  std::function<void(const Box&)> whenShown;
  int holds = 0;
  std::vector<Box> waiting;
  // How many reports had to wait.
  int heldReports = 0;
};

class RecordedStarts : public ProgramStarter {
 public:
  StartResult Start(std::string_view commandLine) override;

  std::vector<std::string> commandLines;
  StartResult result = StartResult::Started;
};

// Thrown where a program would end through FatalError.
struct Fatal {
  size_t position;
};

// Drives A:, B:, C: and D: lie in the scratch folder; the installation is C:/VORN and the current directory C:/.
class TestHost : private HostHooks {
 public:
  TestHost();

  // By drive path. Write creates the directories on the way; both throw on failure. Naming::Exact reaches a file
  // beside one whose name differs only in case.
  void Write(std::string_view path, std::string_view bytes, Naming naming = Naming::AnyCase) const;
  std::string Read(std::string_view path, Naming naming = Naming::AnyCase) const;
  void MakeReadOnly(std::string_view path) const;
  // Puts a link in the place of the file at the drive path, leading to a file outside the drives. That holds
  // `bytes`, or does not exist when they are none.
  PlantedLink PlantLink(std::string_view path, std::optional<std::string> bytes = "someone else's\n");

  Scratch home;
  FileSystem files;
  ScriptedBoxes boxes;
  RecordedStarts starts;
  Host host;
  std::vector<std::string> followedReferences;

 private:
  int plantedLinks_ = 0;

  Outcome GoToReference(std::string_view reference, History history) override;
  void FatalError(const ErrorPlace& place) override;
};

}  // namespace vorn::test
