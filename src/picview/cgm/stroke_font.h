// A font of pen strokes, and its file: the magic, an entry for each character, then the characters' points.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::cgm {

// In font units, with y downward.
struct StrokePoint {
  // In place of an x: the next point starts a new stroke.
  static constexpr int8_t kPenUp = -50;

  int8_t x = 0;
  int8_t y = 0;
};

struct StrokeCharacter {
  static constexpr size_t kMostPoints = 255;

  uint8_t width = 0;
  int8_t leftBearing = 0;
  int8_t rightBearing = 0;
  std::vector<StrokePoint> points;
};

struct StrokeFont {
  // None when the magic is wrong, or an entry or its points lie outside the bytes.
  static std::optional<StrokeFont> Read(std::string_view bytes);
  std::string Write() const;

  // A control character is a blank, and one beyond the font a question mark.
  const StrokeCharacter& CharacterFor(unsigned char code) const;

  std::array<StrokeCharacter, 96> characters;  // From the blank on.
};

}  // namespace vorn::cgm
