/*
 * Maps between page pixels and window pixels and fits a wanted part of a page into a window.
 * ToPage is ToWindow with view and target exchanged, so both directions share Scale and its
 * rounding. FitPageView likewise has code only for growing the height; for the width it exchanges
 * the axes, and exchanges them back in the result.
 */
#include "lib/picture/page_view.h"

#include <cstdint>

namespace vorn {
namespace {

// value * to / from, rounded down also below 0, so that no pixel left of the view is mapped into it.
int Scale(int value, int to, int from) {
  const int64_t product = int64_t{value} * to;
  // Division rounds towards 0, so a negative remainder takes one more off: -3 / 2 gives -1 and
  // becomes -2. This holds for a positive `from`.
  return static_cast<int>(product / from - (product % from < 0 ? 1 : 0));
}

constexpr Size Transposed(Size size) { return {size.height, size.width}; }
constexpr Rect Transposed(const Rect& r) { return {r.top, r.left, r.bottom, r.right}; }

PageView FitByGrowingHeight(Rect view, Size window, Size page) {
  // The height that suits the window's proportions, but no more than the page has. A view of 100
  // by 50 in a window of 200 by 200 asks for 100; a page 80 high allows 80, and the target becomes
  // 160 high, starting at 20.
  const int height = std::min(Scale(view.Width(), window.height, window.width), page.height);
  const int growth = (height - view.Height()) / 2;
  view.top -= growth;
  view.bottom += growth;
  const int targetHeight = std::max(Scale(height, window.width, view.Width()), 1);
  // Growing about the middle can push the view over an edge of the page, so it is shifted back.
  return {HoldInsidePage(view, page), Rect::At(0, (window.height - targetHeight) / 2, window.width, targetHeight)};
}

}  // namespace

Point PageView::ToWindow(Point pagePoint) const {
  return {target.left + Scale(pagePoint.x - view.left, target.Width(), view.Width()),
          target.top + Scale(pagePoint.y - view.top, target.Height(), view.Height())};
}

Rect PageView::ToWindow(const Rect& pageRect) const {
  const Point first = ToWindow(Point{pageRect.left, pageRect.top});
  // Mapping both corners, instead of a corner and a size, lets rectangles that touch on the page
  // touch in the window too.
  const Point second = ToWindow(Point{pageRect.right, pageRect.bottom});
  return {first.x, first.y, second.x, second.y};
}

Point PageView::ToPage(Point windowPoint) const { return PageView{target, view}.ToWindow(windowPoint); }

Rect PageView::ToPage(const Rect& windowRect) const { return PageView{target, view}.ToWindow(windowRect); }

Rect PageView::DraggedView(const Rect& dragged) const {
  const auto onPage = [this](int length) { return Scale(length, view.Width(), target.Width()); };
  // Scaling works on distances from the target's corner, so that offset comes off first and the
  // view's corner is added last.
  const Rect within = dragged.Shifted(-target.left, -target.top);
  return Rect{onPage(within.left), onPage(within.top), onPage(within.right), onPage(within.bottom)}.Shifted(view.left,
                                                                                                            view.top);
}

Rect HoldInsidePage(const Rect& view, Size page) {
  // std::clamp needs its bounds in order, so the page must measure at least 1 by 1.
  const int width = std::clamp(view.Width(), 1, page.width);
  const int height = std::clamp(view.Height(), 1, page.height);
  return Rect::At(std::clamp(view.left, 0, page.width - width), std::clamp(view.top, 0, page.height - height), width,
                  height);
}

PageView FitPageView(const Rect& view, Size window, Size page) {
  const Rect held = HoldInsidePage(view, page);
  // Keeps the divisors in Scale above 0 for a window without any area.
  window = {std::max(window.width, 1), std::max(window.height, 1)};
  // Compares the proportions without dividing. A view of 300 by 100 in a window of 200 by 100
  // gives 30000 > 20000: it is too wide, so its height grows.
  if (int64_t{held.Width()} * window.height > int64_t{held.Height()} * window.width) {
    return FitByGrowingHeight(held, window, page);
  }
  const PageView turned = FitByGrowingHeight(Transposed(held), Transposed(window), Transposed(page));
  return {Transposed(turned.view), Transposed(turned.target)};
}

Rect LocatorFrame(const PageView& thumbnail, const Rect& view) {
  const Rect frame = thumbnail.ToWindow(view);
  const Rect& room = thumbnail.target;
  // The target's right and bottom lie just outside it, while the frame's corners are pixels to be
  // drawn, hence the - 1.
  return {std::max(frame.left, room.left), std::max(frame.top, room.top), std::min(frame.right, room.right - 1),
          std::min(frame.bottom, room.bottom - 1)};
}

}  // namespace vorn
