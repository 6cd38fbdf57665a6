// fuzzer --target=NAME [libFuzzer's flags] CORPUS: adds the target's seeds to the folder CORPUS and fuzzes from there.
// With files in place of the folder it runs just those, and without a target it prints the names of all.
#include <iostream>

#include <QGuiApplication>

#include "platform/dos/bytes.h"
#include "tests/fuzz/targets.h"

namespace vorn::fuzz {
namespace {

constexpr std::string_view kTargetOption = "--target=";

const Target& ChosenTarget(std::string_view option) {
  for (const Target& target : kTargets) {
    if (option.starts_with(kTargetOption) && option.substr(kTargetOption.size()) == target.name) return target;
  }
  for (const Target& target : kTargets) std::cout << target.name << '\n';
  std::exit(option.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

void AddSeeds(const Target& target, const HostPath& corpus) {
  Rig rig;
  int number = 0;
  for (const std::string& seed : target.seeds(rig)) {
    Require(static_cast<bool>(ReplaceHostFile(corpus / Format("seed%d", number++), seed)), "the corpus can be written");
  }
}

// libFuzzer hands nothing from its first call to the later ones. The application lives as long as the process.
struct Fuzzing {
  explicit Fuzzing(const Target& chosen) : target(chosen) {}

  const Target& target;
  Rig rig;
};
std::optional<Fuzzing> fuzzing;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

// The font libraries keep memory to the end. Our own leaks show when the sanitized tests replay the inputs.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }  // NOLINT(bugprone-reserved-identifier)

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::span<char*> arguments(*argv, *argc);
  const Target& target = ChosenTarget(arguments.size() > 1 ? arguments[1] : "");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(*argc, *argv);
  if (std::filesystem::is_directory(arguments.back())) AddSeeds(target, arguments.back());
  fuzzing.emplace(target);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing->rig.Run(*fuzzing->target.read, AsText({data, size}));
  QGuiApplication::processEvents();  // Qt frees unused fonts from a timer.
  return 0;
}

}  // namespace vorn::fuzz
