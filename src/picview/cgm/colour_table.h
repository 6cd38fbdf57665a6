// The colours that a metafile selects by index.
#pragma once

#include <array>
#include <cstdint>

#include "lib/picture/packed_dib.h"

namespace vorn::cgm {

// All black until it is first reset.
class ColourTable {
 public:
  // A metafile can set only these first entries.
  static constexpr uint32_t kSettableEntries = 16;

  // The sixteen standard colours, then a colour cube.
  void ResetColourTable();
  void Set(uint32_t index, DibColor colour) { entries_.at(index) = colour; }
  // An index beyond the table wraps round, as on a device of 256 colours.
  DibColor At(uint32_t index) const { return entries_[index % entries_.size()]; }

 private:
  std::array<DibColor, 256> entries_;
};

}  // namespace vorn::cgm
