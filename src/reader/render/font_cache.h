// The fonts that style records ask for, at the size that the reader has chosen.
#pragma once

#include <map>

#include "lib/markup/style_record.h"
#include "platform/gui/font.h"

namespace vorn::reader {

enum class FontSizeStep { Larger, Smaller, Normal };

class FontCache {
 public:
  explicit FontCache(double factor = 1) : factor_(factor) {}

  // A font lives as long as the cache. An unknown family gives Helv.
  const Font& GetStyleFont(FontFamily family, int styleBits, int height);
  const Font& GetStyleFont(const StyleRecord& style) {
    return GetStyleFont(style.fontFamily, style.fontStyleBits, style.fontHeight);
  }

  double FontSizeFactor() const { return factor_; }
  // A step against the direction of the previous ones starts again from the normal size.
  void ChangeFontSize(FontSizeStep step);

 private:
  std::map<FontSpec, Font> fonts_;
  double factor_;
};

}  // namespace vorn::reader
