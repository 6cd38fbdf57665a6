/*
 * Times pieces of work with Google Benchmark and prints each figure beside its target. ReportRatio
 * calls Seconds for both sides in turn, keeps the smallest time of each and hands the quotient to
 * ReportFigure. Seconds registers, runs and clears a single benchmark per call, with BestRound
 * collecting the time in place of the usual printed report.
 */
#include "bench/ratio.h"

#include <cstdio>
#include <limits>

#include "lib/format.h"

namespace vorn::bench {
namespace {

class BestRound : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Skips aggregates such as means, which are not measured runs.
      if (run.run_type != Run::RT_Iteration) continue;
      // The accumulated time covers all iterations of the run: 0.06 s over 3 iterations counts as
      // 0.02 s.
      seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
    }
  }

  double seconds = std::numeric_limits<double>::infinity();
};

// Wall time of one call, in seconds.
double Seconds(const std::function<void()>& work) {
  const auto repeat = [&](benchmark::State& state) {
    while (state.KeepRunning()) work();
  };
  // Wall time, because work done in a child process would hardly show in this process's processor
  // time.
  benchmark::RegisterBenchmark("work", repeat)->UseRealTime()->MinTime(0.05);
  BestRound best;
  benchmark::RunSpecifiedBenchmarks(&best, "work");
  // Without this the next call would run this benchmark again, though it refers to work that
  // belongs to this call.
  benchmark::ClearRegisteredBenchmarks();
  return best.seconds;
}

}  // namespace

void ReportRatio(std::string_view what, const std::function<void()>& ours, const std::function<void()>& yardstick,
                 double target) {
  // With at least 0.05 s a side and round, a ratio takes at least 1.5 s.
  constexpr int kRounds = 15;
  double oursSeconds = std::numeric_limits<double>::infinity();
  double yardstickSeconds = oursSeconds;
  for (int round = 0; round < kRounds; ++round) {
    oursSeconds = std::min(oursSeconds, Seconds(ours));
    yardstickSeconds = std::min(yardstickSeconds, Seconds(yardstick));
  }
  char detail[64];
  std::snprintf(detail, sizeof detail, "%.4g ms against %.4g ms", oursSeconds * 1000, yardstickSeconds * 1000);
  ReportFigure(what, oursSeconds / yardstickSeconds, target, detail);
}

void ReportFigure(std::string_view what, double figure, double target, std::string_view detail) {
  // A figure equal to its target is met. A miss is only printed and does not change the exit
  // status.
  std::printf("%-66s %8.3g  at most %-5.3g %-6s (%s)\n", std::string(what).c_str(), figure, target,
              figure <= target ? "met" : "MISSED", std::string(detail).c_str());
  std::fflush(stdout);
}

std::string LargeDocument(int frames) {
  constexpr std::string_view kParagraph =
      "<P>Close the supply valve and let the pressure fall to zero before you loosen the cover.\r\n"
      "Check the <B>seal</B> for cracks, wipe both faces with a clean cloth and tighten the\r\n"
      "bolts crosswise in three passes. Record the reading of the gauge in the service log.</P>\r\n";
  std::string text = "<FILE TITLE='Large manual'>\r\n";
  for (int frame = 0; frame < frames; ++frame) {
    text += Format("<FRAME LABEL='FRAME_%d' TITLE='Procedure %d'>\r\n<H1>Procedure %d</H1>\r\n", frame, frame, frame);
    for (int paragraph = 0; paragraph < 3; ++paragraph) text += kParagraph;
    // Each frame links to the next and the last to the first: of 100 frames, FRAME_99 leads to
    // FRAME_0.
    text += Format("<P>Go on with <HOTSPOT>FRAME_%d</HOTSPOT>.</P>\r\n</FRAME>\r\n", (frame + 1) % frames);
  }
  return text + "</FILE>\r\n";
}

}  // namespace vorn::bench
