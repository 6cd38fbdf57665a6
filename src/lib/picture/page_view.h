// Which part of a scanned page is shown where, and the way between page pixels and window pixels.
#pragma once

#include "lib/geometry.h"

namespace vorn {

constexpr Rect WholePage(Size page) { return {0, 0, page.width, page.height}; }

// The view is mapped exactly onto the target. Neither is empty.
struct PageView {
  Rect view;    // In page pixels.
  Rect target;  // In window pixels.

  Point ToWindow(Point pagePoint) const;
  Rect ToWindow(const Rect& pageRect) const;
  Point ToPage(Point windowPoint) const;
  Rect ToPage(const Rect& windowRect) const;
  // The view that a rectangle dragged over the target asks for. The horizontal scale serves both directions.
  Rect DraggedView(const Rect& dragged) const;
};

// Shifts the view onto the page. What is larger than the page is cut, and an empty view gets one pixel.
Rect HoldInsidePage(const Rect& view, Size page);

// Grows the view about its middle to the window's proportions. Where the page's edges stop it, the target shrinks
// towards the middle of the window instead.
PageView FitPageView(const Rect& view, Size window, Size page);

// The corner pixels of the frame that shows a view on the locator's thumbnail of the whole page.
Rect LocatorFrame(const PageView& thumbnail, const Rect& view);

}  // namespace vorn
