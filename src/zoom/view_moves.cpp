/*
 * Computes new views for zooming and scrolling, converts between views and thumb positions, and
 * tests the limits of magnification. The functions keep no state, and each new view passes through
 * HoldInsidePage, so the steps themselves may overshoot the page.
 */
#include "zoom/view_moves.h"

namespace vorn::zoom {
namespace {

constexpr int kSmallestShareOfPage = 100;
constexpr int kMostMagnification = 64;
constexpr int kLinesInView = 10;
// A page step is ten thirteenths of the view.
constexpr int kPageStepParts = 10;
constexpr int kViewParts = 13;

// The view and the page along one axis.
struct Stretch {
  Stretch(const Rect& view, Axis axis, Size pageSize)
      : start(axis == Axis::Horizontal ? view.left : view.top),
        length(axis == Axis::Horizontal ? view.Width() : view.Height()),
        page(axis == Axis::Horizontal ? pageSize.width : pageSize.height) {}

  int start;
  int length;
  int page;
};

Rect Moved(const Rect& view, Axis axis, int distance, Size page) {
  return HoldInsidePage(axis == Axis::Horizontal ? view.Shifted(distance, 0) : view.Shifted(0, distance), page);
}

// A view 1300 long moves by 130 for a line and 1000 for a page. Start and End go a whole page
// length and rely on Moved to stop at the edge.
int Distance(const Stretch& stretch, Scroll scroll) {
  switch (scroll) {
    case Scroll::LineBack: return -stretch.length / kLinesInView;
    case Scroll::LineOn: return stretch.length / kLinesInView;
    case Scroll::PageBack: return -stretch.length * kPageStepParts / kViewParts;
    case Scroll::PageOn: return stretch.length * kPageStepParts / kViewParts;
    case Scroll::Start: return -stretch.page;
    case Scroll::End: return stretch.page;
  }
  return 0;
}

}  // namespace

Rect ZoomedView(const Rect& view, int percent, Size page) {
  // Half the change comes off each side, which keeps the centre: a width of 1000 at 40 per cent
  // loses 200 on both sides and becomes 600; at -40 it becomes 1400.
  const int dx = view.Width() * percent / 100 / 2;
  const int dy = view.Height() * percent / 100 / 2;
  return HoldInsidePage({view.left + dx, view.top + dy, view.right - dx, view.bottom - dy}, page);
}

Rect ScrolledView(const Rect& view, Axis axis, Scroll scroll, Size page) {
  return Moved(view, axis, Distance(Stretch(view, axis, page), scroll), page);
}

Rect ViewAtThumb(const Rect& view, Axis axis, int thumb, Size page) {
  const Stretch stretch(view, axis, page);
  return Moved(view, axis, thumb * stretch.page / kScrollRange - stretch.start, page);
}

int ThumbOfView(const Rect& view, Axis axis, Size page) {
  const Stretch stretch(view, axis, page);
  // A view that touches the end gives the full range. From 2200 to 3000 on a page of 3000, its
  // start alone would give only 73. This case also keeps a page length of 0 out of the division.
  return stretch.start + stretch.length >= stretch.page ? kScrollRange : kScrollRange * stretch.start / stretch.page;
}

bool IsTooMagnified(const PageView& shown, Size page) {
  return shown.view != WholePage(page) && shown.target.Height() > shown.view.Height() * kMostMagnification;
}

bool IsTooSmall(const Rect& view, Size window, Size page) {
  // On a page 2480 wide the least width is 24.
  return view.Width() < page.width / kSmallestShareOfPage || view.Height() < page.height / kSmallestShareOfPage ||
         IsTooMagnified(FitPageView(view, window, page), page);
}

}  // namespace vorn::zoom
