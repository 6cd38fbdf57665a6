// The arithmetic of zooming and scrolling, and the limits of magnification.
#pragma once

#include "lib/picture/page_view.h"

namespace vorn::zoom {

constexpr int kScrollRange = 100;

enum class Axis { Horizontal, Vertical };
enum class Scroll { LineBack, LineOn, PageBack, PageOn, Start, End };

struct ZoomPercentages {
  static constexpr int kLeast = 5;
  static constexpr int kMost = 80;
  static constexpr int kDefault = 40;

  int in = kDefault;
  int out = kDefault;
};

// Takes so many per cent off the view's width and height, or adds them when the number is negative.
Rect ZoomedView(const Rect& view, int percent, Size page);
Rect ScrolledView(const Rect& view, Axis axis, Scroll scroll, Size page);

// Thumb positions go from 0 to kScrollRange.
Rect ViewAtThumb(const Rect& view, Axis axis, int thumb, Size page);
int ThumbOfView(const Rect& view, Axis axis, Size page);

// Neither holds for the whole page, however small it is.
bool IsTooMagnified(const PageView& shown, Size page);
bool IsTooSmall(const Rect& view, Size window, Size page);

}  // namespace vorn::zoom
