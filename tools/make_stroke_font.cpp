// make_stroke_font <font.jhf> <font.fon>: turns a Hershey font in James Hurt's format into a stroke font file.
//
// The source has a line for each character from the blank on: five columns with its number, three with a count of
// pairs, then the pairs. The first pair holds the bearings, the others are points. A number is a letter's distance
// from 'R', so the pair " R" that lifts the pen is the stroke font's own mark for it.

#include <charconv>
#include <iostream>
#include <sstream>

#include "picview/cgm/stroke_font.h"
#include "platform/dos/host_file.h"

namespace vorn::cgm {
namespace {

constexpr size_t kCountColumn = 5;
constexpr size_t kPairsColumn = 8;

int8_t NumberOf(char letter) { return static_cast<int8_t>(letter - 'R'); }

std::optional<StrokeCharacter> ParseCharacter(std::string_view line) {
  const size_t countStart = line.find_first_not_of(' ', kCountColumn);
  if (line.size() < kPairsColumn || countStart >= kPairsColumn) return std::nullopt;
  size_t count = 0;
  std::from_chars(line.data() + countStart, line.data() + kPairsColumn, count);
  const std::string_view pairs = line.substr(kPairsColumn);
  if (count == 0 || count - 1 > StrokeCharacter::kMostPoints || pairs.size() < 2 * count) return std::nullopt;

  StrokeCharacter character{.leftBearing = NumberOf(pairs[0]), .rightBearing = NumberOf(pairs[1])};
  character.width = character.rightBearing - character.leftBearing;
  for (size_t i = 1; i < count; ++i) character.points.push_back({NumberOf(pairs[2 * i]), NumberOf(pairs[2 * i + 1])});
  return character;
}

Status MakeStrokeFont(const HostPath& source, const HostPath& target) {
  const Result<std::string> text = ReadHostFile(source);
  if (!text) return text.Failure();

  std::istringstream lines(*text);
  StrokeFont font;
  for (StrokeCharacter& character : font.characters) {
    std::string line;
    std::getline(lines, line);
    const std::optional<StrokeCharacter> parsed = ParseCharacter(line);
    if (!parsed) return Error{"not a character: \"" + line + "\""};
    character = *parsed;
  }
  return ReplaceHostFile(target, font.Write());
}

}  // namespace
}  // namespace vorn::cgm

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_stroke_font <font.jhf> <font.fon>\n";
    return 2;
  }
  const vorn::Status status = vorn::cgm::MakeStrokeFont(argv[1], argv[2]);
  if (!status) std::cerr << argv[1] << " to " << argv[2] << ": " << status.Failure().message << '\n';
  return status ? 0 : 1;
}
