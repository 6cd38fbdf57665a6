/*
 * Cuts a shape by the four edges of a rectangle in turn, each edge working on what the one before
 * it left. Both functions ask an Edge which points it holds and where a segment crosses it. Points
 * on an edge count as inside.
 */
#include "picview/cgm/clipping.h"

#include <algorithm>
#include <array>

namespace vorn::cgm {
namespace {

// The half plane on the inner side of one edge.
struct Edge {
  QPointF inward;
  QPointF through;

  double Depth(QPointF point) const { return QPointF::dotProduct(point - through, inward); }
  bool Holds(QPointF point) const { return Depth(point) >= 0; }
  // Splits the segment in the ratio of the depths: with 3 at a and -1 at b, the crossing lies 3/4
  // of the way to b. The ends must lie on different sides, or the divisor may be zero.
  QPointF Crossing(QPointF a, QPointF b) const { return a + (b - a) * (Depth(a) / (Depth(a) - Depth(b))); }
};

std::array<Edge, 4> EdgesOf(const QRectF& bounds) {
  return {{{{1, 0}, bounds.topLeft()},
           {{0, 1}, bounds.topLeft()},
           {{-1, 0}, bounds.bottomRight()},
           {{0, -1}, bounds.bottomRight()}}};
}

}  // namespace

std::optional<QLineF> ClipLine(QLineF line, const QRectF& bounds) {
  for (const Edge& edge : EdgesOf(bounds)) {
    const bool holdsStart = edge.Holds(line.p1());
    const bool holdsEnd = edge.Holds(line.p2());
    if (!holdsStart && !holdsEnd) return std::nullopt;
    // At most one end is outside here, so only one of these two lines moves an end for a given
    // edge.
    if (!holdsStart) line.setP1(edge.Crossing(line.p1(), line.p2()));
    if (!holdsEnd) line.setP2(edge.Crossing(line.p1(), line.p2()));
  }
  return line;
}

// Sutherland and Hodgman's method: one edge after the other.
std::vector<QPointF> ClipPolygon(std::span<const QPointF> polygon, const QRectF& bounds) {
  std::vector<QPointF> points(polygon.begin(), polygon.end());
  for (const Edge& edge : EdgesOf(bounds)) {
    // This also holds for an empty list, so points.back() below is not reached without a point.
    if (std::ranges::all_of(points, [&](QPointF point) { return edge.Holds(point); })) continue;
    std::vector<QPointF> kept;
    QPointF previous = points.back();
    for (const QPointF point : points) {
      // The crossing goes in before the point itself, which keeps the corners in order along the
      // outline.
      if (edge.Holds(previous) != edge.Holds(point)) kept.push_back(edge.Crossing(previous, point));
      if (edge.Holds(point)) kept.push_back(point);
      previous = point;
    }
    points = std::move(kept);
  }
  return points;
}

}  // namespace vorn::cgm
