/*
 * Chooses a font from a family, style bits and a height multiplied by the current size factor, and
 * creates it on first request. The fonts are keyed by their finished spec, so a change of factor
 * leads to new entries while references to the earlier fonts stay valid.
 */
#include "reader/render/font_cache.h"

#include <algorithm>

namespace vorn::reader {
namespace {

constexpr double kLargerStep = 1.5;
constexpr double kLargest = 4.0;
constexpr double kSmallerStep = 0.75;
constexpr double kSmallest = 0.35;

struct Emphasis {
  bool bold;
  bool italic;
  bool underline;
};

// By the three low style bits.
constexpr Emphasis kEmphases[] = {{false, false, false}, {true, false, false}, {false, true, false},
                                  {false, false, true},  {true, false, true},  {false, true, true},
                                  {true, true, false},   {true, true, true}};
constexpr int kEmphasisBits = 7;
constexpr int kStrikeoutBit = 8;

Face FaceOf(FontFamily family) {
  switch (family) {
    case FontFamily::TmsRmn: return Face::TmsRmn;
    case FontFamily::Courier: return Face::Courier;
    case FontFamily::Symbol: return Face::Symbol;
    case FontFamily::Script: return Face::Script;
    default: return Face::Helv;
  }
}

FontSpec CreateTheFont(FontFamily family, int styleBits, int height) {
  // The low three bits are an index and not separate flags: 3 is underline alone and 4 is bold
  // with underline. Style 12 is thus index 4 plus strikeout.
  const Emphasis& emphasis = kEmphases[styleBits & kEmphasisBits];
  return {.face = FaceOf(family),
          .height = height,
          .bold = emphasis.bold,
          .italic = emphasis.italic,
          .underline = emphasis.underline,
          .strikeout = (styleBits & kStrikeoutBit) != 0};
}

}  // namespace

const Font& FontCache::GetStyleFont(FontFamily family, int styleBits, int height) {
  const FontSpec spec = CreateTheFont(family, styleBits, static_cast<int>(std::lround(height * factor_)));
  return fonts_.try_emplace(spec, spec).first->second;
}

void FontCache::ChangeFontSize(FontSizeStep step) {
  switch (step) {
    // From 0.75 a step up gives 1.5, not 1.125, as the factor is first raised to 1. Further steps
    // give 2.25, 3.375 and then the limit of 4.
    case FontSizeStep::Larger: factor_ = std::min(std::max(factor_, 1.0) * kLargerStep, kLargest); break;
    case FontSizeStep::Smaller: factor_ = std::max(std::min(factor_, 1.0) * kSmallerStep, kSmallest); break;
    case FontSizeStep::Normal: factor_ = 1; break;
  }
}

}  // namespace vorn::reader
