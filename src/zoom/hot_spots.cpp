/*
 * Maps hot spots from the page to window pixels and works on the mapped shapes, for clicks as well
 * as for the Tab caret. A rectangle gets its caret in the middle of its visible part, a polygon on
 * the first of its edges that is in sight. Nothing is kept between calls, so the caller remembers
 * where the next search starts.
 */
#include "zoom/hot_spots.h"

namespace vorn::zoom {
namespace {

// Ends a search that no longer narrows. With the window's right and top both 10, the points (11,
// 10) and (10, 9) have (10, 9) as their midpoint again.
constexpr int kMostBisections = 30;

// The shape in window pixels, without the texts.
PictureHotSpot MapHotSpot(const PictureHotSpot& hotSpot, const PageView& shown) {
  PictureHotSpot mapped{hotSpot.kind, hotSpot.pointCount, shown.ToWindow(hotSpot.box), hotSpot.points};
  for (Point& point : mapped.Points()) point = shown.ToWindow(point);
  return mapped;
}

Point Midpoint(Point p, Point q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

// Merely sharing a border does not count. A box without width still overlaps when it lies inside,
// which lets vertical and horizontal edges through.
bool Overlaps(const Rect& box, const Rect& window) {
  return box.left < window.right && box.right > window.left && box.top < window.bottom && box.bottom > window.top;
}

// True proves that the line misses the window. False proves nothing, since a slanted line may pass
// a corner.
bool AreBeyondOneSide(Point p, Point q, const Rect& window) {
  return std::max(p.x, q.x) < window.left || std::min(p.x, q.x) > window.right || std::max(p.y, q.y) < window.top ||
         std::min(p.y, q.y) > window.bottom;
}

// The middle of what lies between `low` and `high` of a stretch.
std::optional<int> VisibleMiddle(int from, int to, int low, int high) {
  // In a window from 0 to 200, a stretch from 40 to 300 is cut to 40 to 200 and gives 120. One
  // from 250 to 300 collapses to 200 at both ends, matches neither and gives nothing.
  const int first = std::clamp(from, low, high);
  const int second = std::clamp(to, low, high);
  const bool inSight = first == from || second == to || (from < low && to > high);
  return inSight ? std::optional((first + second) / 2) : std::nullopt;
}

std::optional<Point> CaretInRectangle(const Rect& corners, const Rect& window) {
  const std::optional<int> x = VisibleMiddle(corners.left, corners.right, window.left, window.right);
  const std::optional<int> y = VisibleMiddle(corners.top, corners.bottom, window.top, window.bottom);
  return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

// For an edge with both ends outside the window.
std::optional<Point> BisectEdge(Point p, Point q, const Rect& window) {
  // Each step drops the half that lies beyond one side, until a midpoint falls in the window.
  for (int step = 0; step < kMostBisections && !AreBeyondOneSide(p, q, window); ++step) {
    const Point middle = Midpoint(p, q);
    if (window.Touches(middle)) return middle;
    (AreBeyondOneSide(p, middle, window) ? p : q) = middle;
  }
  return std::nullopt;
}

std::optional<Point> CaretOnEdge(Point p, Point q, const Rect& window) {
  if (!Overlaps(NormalizeRect({p.x, p.y, q.x, q.y}), window)) return std::nullopt;
  if (window.Touches(p)) return window.Touches(q) ? Midpoint(p, q) : p;
  return window.Touches(q) ? q : BisectEdge(p, q, window);
}

std::optional<Point> CaretOnPolygon(const PictureHotSpot& polygon, const Rect& window) {
  if (!Overlaps(polygon.box, window)) return std::nullopt;
  const std::span<const Point> points = polygon.Points();
  // The last point joins the first. A polygon that surrounds the window has no edge in sight and
  // yields no caret.
  for (size_t i = 0; i < points.size(); ++i) {
    if (const auto caret = CaretOnEdge(points[i], points[(i + 1) % points.size()], window)) return caret;
  }
  return std::nullopt;
}

}  // namespace

const PictureHotSpot* HitTestZoomHotSpot(HotSpots hotSpots, const PageView& shown, Point point) {
  for (const PictureHotSpot& hotSpot : hotSpots) {
    if (MapHotSpot(hotSpot, shown).Contains(point)) return &hotSpot;
  }
  return nullptr;
}

std::optional<HotSpotSelection> SelectNextZoomHotSpot(HotSpots hotSpots, const PageView& shown, const Rect& window,
                                                      size_t start) {
  // With 4 hot spots and a start of 3 the order is 3, 0, 1, 2. An empty table never reaches the
  // modulo.
  for (size_t step = 0; step < hotSpots.size(); ++step) {
    const size_t index = (start + step) % hotSpots.size();
    const PictureHotSpot mapped = MapHotSpot(hotSpots[index], shown);
    const std::optional<Point> caret =
        mapped.IsRectangle() ? CaretInRectangle(mapped.Corners(), window) : CaretOnPolygon(mapped, window);
    if (caret) return HotSpotSelection{index, *caret};
  }
  return std::nullopt;
}

}  // namespace vorn::zoom
