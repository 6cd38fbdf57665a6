// The colours that style records name by number.
#pragma once

#include <QColor>

#include "lib/markup/style_record.h"

namespace vorn::reader {

constexpr ColorCode kBlackCode = 0;
constexpr ColorCode kBlueCode = 1;
constexpr ColorCode kWhiteCode = 5;

// Black has no case of its own: code 0, code 4 and numbers outside the table reach the default. A
// named code must not take a number listed here, or the switch will not compile.
constexpr QColor ColorFromCode(ColorCode code) {
  switch (code) {
    case kBlueCode: return {0, 0, 255};
    case 2: return {50, 100, 50};
    case 3: return {255, 0, 0};
    case kWhiteCode: return {255, 255, 255};
    case 6: return {0, 255, 255};
    case 7: return {117, 130, 128};
    case 8: return {255, 0, 255};
    case 9: return {255, 255, 0};
    case 10: return {192, 0, 224};
    default: return {0, 0, 0};
  }
}

}  // namespace vorn::reader
