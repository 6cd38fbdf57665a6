/*
 * Replays the fuzz targets as ordinary tests, one for each entry of kTargets. Seeds must be
 * accepted, while kept inputs may be refused but must not throw.
 */
#include <gtest/gtest.h>

#include "tests/fuzz/targets.h"

namespace vorn::fuzz {

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

class FuzzTarget : public testing::TestWithParam<Target> {};

// A seed that is turned away at the door would leave the fuzzer nothing to start from.
TEST_P(FuzzTarget, TakesItsSeedsAndSurvivesItsKeptInputs) {
  Rig rig;
  const Inputs seeds = GetParam().seeds(rig);
  ASSERT_FALSE(seeds.empty());
  for (size_t i = 0; i < seeds.size(); ++i) {
    EXPECT_TRUE(rig.Run(*GetParam().read, seeds[i])) << "seed " << i << testing::PrintToString(rig.boxes.Take());
  }

  std::error_code noneKept;
  const HostPath folder = test::SourceFolder() / "tests/fuzz/regressions" / GetParam().name;
  // With an error code the iterator does not throw for a folder that is missing but is at its end
  // at once, so a target without kept inputs passes.
  for (const auto& kept : std::filesystem::directory_iterator(folder, noneKept)) {
    EXPECT_NO_THROW(rig.Run(*GetParam().read, *ReadHostFile(kept.path()))) << kept.path();
  }
}

INSTANTIATE_TEST_SUITE_P(All, FuzzTarget, testing::ValuesIn(kTargets),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace vorn::fuzz
