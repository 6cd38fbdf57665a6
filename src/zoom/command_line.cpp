#include "zoom/command_line.h"

#include <vector>

#include "lib/text.h"
#include "platform/dos/program_start.h"

namespace vorn::zoom {
namespace {

constexpr int kAll = ViewRegion::kAll;
constexpr int kHalf = kAll / 2;
constexpr int kQuarter = kAll / 4;

struct Preset {
  std::string_view option;
  int xOffset;
  int yOffset;
};
constexpr Preset kPresets[] = {
    {"-UL", 0, 0}, {"-LL", 0, kHalf}, {"-UR", kHalf, 0}, {"-LR", kHalf, kHalf}, {"-CTR", kQuarter, kQuarter},
};

struct Placement {
  std::string_view option;
  int ViewRegion::*value;
};
constexpr Placement kPlacements[] = {
    {"-XOFF", &ViewRegion::xOffset},
    {"-YOFF", &ViewRegion::yOffset},
    {"-XLEN", &ViewRegion::xLength},
    {"-YLEN", &ViewRegion::yLength},
};

// False when the stretch does not lie on the page. A length of 0 stands for the rest of it.
bool CompleteStretch(int offset, int& length) {
  if (offset < 0 || length < 0 || length > kAll - offset) return false;
  if (length == 0) length = kAll - offset;
  return true;
}

// Where a preset names no offset, that of an option before it holds, kept on the page; the quarter then ends at the
// page's edge.
int PresetOffset(int preset, int earlier) { return preset != 0 ? preset : std::clamp(earlier, 0, kAll); }

int Percent(int length, int percent) { return length * percent / kAll; }

int EndOfStretch(int side, int offset, int length) {
  return offset + length == kAll ? side : std::min(side, Percent(side, offset) + Percent(side, length));
}

}  // namespace

Rect ViewRegion::OnPage(Size page) const {
  return {Percent(page.width, xOffset), Percent(page.height, yOffset), EndOfStretch(page.width, xOffset, xLength),
          EndOfStretch(page.height, yOffset, yLength)};
}

ZoomCommandLine ParseZoomCommandLine(std::string_view text) {
  const std::vector<std::string> words = SplitCommandLine(text);
  if (words.empty()) return {};
  const std::string& file = words.front();

  ViewRegion region;
  bool placed = false;
  for (size_t i = 1; i < words.size(); ++i) {
    for (const Preset& preset : kPresets) {
      if (!EqualNoCase(words[i], preset.option)) continue;
      return {file, ViewRegion{PresetOffset(preset.xOffset, region.xOffset),
                               PresetOffset(preset.yOffset, region.yOffset), kHalf, kHalf}};
    }
    // A value is itself tested against the options that come later in the table.
    for (const Placement& placement : kPlacements) {
      if (!EqualNoCase(words[i], placement.option) || i + 1 == words.size()) continue;
      region.*placement.value = ParseDecimal(words[++i]);
      placed = true;
    }
  }
  if (!placed) return {file};
  const bool valid = CompleteStretch(region.xOffset, region.xLength) && CompleteStretch(region.yOffset, region.yLength);
  return {file, valid ? std::optional(region) : std::nullopt, valid};
}

std::string CommandLineOfArguments(const FileSystem& files, std::span<const std::string> arguments) {
  if (arguments.empty()) return {};
  std::string line = QuoteArgument(files.FromArgument(arguments.front()));
  if (arguments.size() > 1) {
    for (const std::string& word : arguments.subspan(1)) line += " " + QuoteArgument(word);
    return line;
  }
  // One argument is a name, or a command line as the suite's programs start this one.
  const std::string_view whole = arguments.front();
  if (files.Exists(files.FromArgument(whole)) || whole.find(' ') == std::string_view::npos) return line;
  if (whole.starts_with('"')) return std::string(whole);
  // A line written without quotes: the longest name that exists is the file.
  for (size_t end = whole.rfind(' '); end != std::string_view::npos && end > 0; end = whole.rfind(' ', end - 1)) {
    const std::string path = files.FromArgument(whole.substr(0, end));
    if (files.Exists(path)) return QuoteArgument(path) + std::string(whole.substr(end));
  }
  return std::string(whole);
}

}  // namespace vorn::zoom
