// Measuring our code against a yardstick in the same run, and printing the figure beside its target.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

namespace vorn::bench {

// Prints ours / yardstick, which should be at most `target`. The two take turns and each counts with its best round,
// which is the least disturbed by other work.
void ReportRatio(std::string_view what, const std::function<void()>& ours, const std::function<void()>& yardstick,
                 double target);
// Prints any other figure that should be at most `target`.
void ReportFigure(std::string_view what, double figure, double target, std::string_view detail);

// A manual of about 950 bytes a frame, labelled FRAME_0, FRAME_1 and so on. It is well-formed XML too.
std::string LargeDocument(int frames);

}  // namespace vorn::bench
