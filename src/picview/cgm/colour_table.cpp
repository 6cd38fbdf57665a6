/*
 * Fills the first 216 entries: 16 standard colours, then a cube of 5 * 8 * 5 = 200. Entries 216 to
 * 255 are not written.
 */
#include "picview/cgm/colour_table.h"

#include <algorithm>

namespace vorn::cgm {
namespace {

constexpr DibColor kStandardColours[ColourTable::kSettableEntries] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
constexpr uint8_t kRedAndBlueSteps[] = {255, 192, 129, 66, 0};
constexpr uint8_t kGreenSteps[] = {255, 223, 191, 159, 127, 95, 63, 31};

}  // namespace

void ColourTable::ResetColourTable() {
  auto entry = std::ranges::copy(kStandardColours, entries_.begin()).out;
  for (const uint8_t blue : kRedAndBlueSteps) {
    for (const uint8_t green : kGreenSteps) {
      // Red changes fastest, then green, then blue: entry 16 is {255, 255, 255}, entry 17 {192,
      // 255, 255} and entry 21 {255, 223, 255}.
      for (const uint8_t red : kRedAndBlueSteps) *entry++ = {red, green, blue};
    }
  }
}

}  // namespace vorn::cgm
