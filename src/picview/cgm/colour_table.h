// The colours that a metafile selects by index.
#pragma once

#include <array>
#include <cstdint>

namespace vorn::cgm {

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// All black until it is first reset.
class ColourTable {
 public:
  // A metafile can set only these first entries.
  static constexpr uint32_t kSettableEntries = 16;

  // The sixteen standard colours, then a colour cube.
  void ResetColourTable();
  void Set(uint32_t index, Rgb colour) { entries_.at(index) = colour; }
  // An index beyond the table wraps round, as on a device of 256 colours.
  Rgb At(uint32_t index) const { return entries_[index % entries_.size()]; }

 private:
  std::array<Rgb, 256> entries_;
};

}  // namespace vorn::cgm
