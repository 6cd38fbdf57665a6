/*
 * Turns primitive elements into calls on the surface. CgmPrimitive works on a reader over all of
 * an element's parameters, while DrawInParts takes polylines and disjoint polylines one partition
 * after another. Their points become whole pixels before drawing, as do those of polygons and
 * rectangles. Curves and text receive the reader and fetch their own parameters.
 */
#include "picview/cgm/primitives.h"

#include <array>

#include "picview/cgm/curves.h"
#include "picview/cgm/text.h"

namespace vorn::cgm {
namespace {

// The values are the element ids found in the metafile, counted on from 1, so Rectangle is 11.
// Inserting or reordering a name shifts all that follow it.
enum class Primitive {
  Polyline = 1,
  DisjointPolyline,
  Polymarker,
  Text,
  RestrictedText,
  AppendText,
  Polygon,
  PolygonSet,
  CellArray,
  GeneralizedDrawingPrimitive,
  Rectangle,
  Circle,
  CircularArc3Point,
  CircularArc3PointClose,
  CircularArcCentre,
  CircularArcCentreClose,
  Ellipse,
  EllipticalArc,
  EllipticalArcClose,
};

std::vector<QPointF> ReadPixels(const Surface& surface, ParameterReader& in) {
  std::vector<QPointF> points = in.ReadPointList();
  // Truncation comes before the flip: at height 100, y = 20.9 becomes 20 and then 80, where
  // flipping first would end at 79.
  for (QPointF& point : points) point = surface.PixelOf(point);
  return points;
}

void DrawDisjointLines(Surface& surface, std::span<const QPointF> points) {
  // An odd last point has no partner and is left out, so five points give two lines.
  for (; points.size() >= 2; points = points.subspan(2)) surface.DrawLines(points.first(2));
}

void DrawPolygon(Interpretation& run, std::span<const QPointF> points) {
  // The fill goes first, since it would otherwise cover the inner part of the outline.
  if (run.fillColour) run.surface.FillPolygon(points, *run.fillColour);
  run.surface.DrawOutline(points);
}

std::array<QPointF, 4> CornersOf(const QRectF& box) {
  return {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
}

// A rectangle does not hold the pixels of its right and bottom edges.
void DrawRectangle(Interpretation& run, ParameterReader& in) {
  const QPointF first = run.surface.PixelOf(in.ReadCgmPoint());
  const QPointF second = run.surface.PixelOf(in.ReadCgmPoint());
  // The two corners may come in any order. A box without width or height draws nothing.
  const QRectF box = QRectF(first, second).normalized();
  if (!in.Ok() || box.isEmpty()) return;

  const InteriorStyle style = run.state.interiorStyle;
  if (style == InteriorStyle::Hollow || style == InteriorStyle::Empty) {
    run.surface.FillPolygon(CornersOf(box), run.InsideColour());
    // The outline is drawn one pixel further in at the right and bottom: a box from 10 to 20 fills
    // pixels 10 to 19, and its outline runs through 10 and 19.
    run.surface.DrawOutline(CornersOf(box.adjusted(0, 0, -1, -1)));
  } else if (run.fillColour) {
    run.surface.FillPolygon(CornersOf(box), *run.fillColour);
  }
}

}  // namespace

// Keep in step with the cases of CgmPrimitive that return without drawing, because the partitions
// of these elements are not joined before dispatch. Unknown ids give false and so still reach the
// report.
bool IsLeftUndrawn(int id) {
  using enum Primitive;
  switch (static_cast<Primitive>(id)) {
    case Polymarker:
    case PolygonSet:
    case CellArray:
    case GeneralizedDrawingPrimitive: return true;
    default: return false;
  }
}

bool IsDrawnInParts(int id) {
  return static_cast<Primitive>(id) == Primitive::Polyline || static_cast<Primitive>(id) == Primitive::DisjointPolyline;
}

void DrawInParts(Interpretation& run, int id, std::string_view first,
                 const std::function<std::optional<std::string_view>()>& nextPart) {
  const bool disjoint = static_cast<Primitive>(id) == Primitive::DisjointPolyline;
  const size_t unit = PointBytes(run.encoding) * (disjoint ? 2 : 1);
  std::string carried;
  std::optional<QPointF> last;  // Where the next part of a polyline goes on from.
  for (std::optional<std::string_view> part = first; part; part = nextPart()) {
    carried += *part;
    // With a unit of 8 bytes, 30 carried bytes give 24 to read now, and 6 wait for the next
    // partition. What is left after the last partition is dropped.
    const size_t whole = carried.size() / unit * unit;
    ParameterReader in(std::string_view(carried).substr(0, whole), run.encoding, run.state.transform);
    std::vector<QPointF> points = ReadPixels(run.surface, in);
    // Only now may the bytes go, as the reader looked straight into this string.
    carried.erase(0, whole);
    if (points.empty()) continue;
    if (disjoint) {
      DrawDisjointLines(run.surface, points);
      continue;
    }
    // Repeating the previous part's last pixel draws the line that crosses the partition boundary.
    // A first part with a single point draws nothing, but its point is still remembered here.
    if (last) points.insert(points.begin(), *last);
    last = points.back();
    run.surface.DrawLines(points);
  }
}

void CgmPrimitive(Interpretation& run, int id, ParameterReader& in) {
  using enum Primitive;
  switch (static_cast<Primitive>(id)) {
    case Polyline: return run.surface.DrawLines(ReadPixels(run.surface, in));
    case DisjointPolyline: return DrawDisjointLines(run.surface, ReadPixels(run.surface, in));
    case Text: return DrawText(run, in);
    case RestrictedText: return DrawRestrictedText(run, in);
    case AppendText: return DrawAppendedText(run, in);
    case Polygon: return DrawPolygon(run, ReadPixels(run.surface, in));
    case Rectangle: return DrawRectangle(run, in);
    case Circle: return DrawCircularArc(run, in, CircleMode::Circle);
    case CircularArc3Point: return DrawCircularArc(run, in, CircleMode::ThreePointArc);
    case CircularArc3PointClose: return DrawCircularArc(run, in, CircleMode::ClosedThreePointArc);
    case CircularArcCentre: return DrawCircularArc(run, in, CircleMode::CentreArc);
    case CircularArcCentreClose: return DrawCircularArc(run, in, CircleMode::ClosedCentreArc);
    case Ellipse: return DrawEllipticalArc(run, in, EllipseMode::Ellipse);
    case EllipticalArc: return DrawEllipticalArc(run, in, EllipseMode::Arc);
    case EllipticalArcClose: return DrawEllipticalArc(run, in, EllipseMode::ClosedArc);
    case Polymarker:
    case PolygonSet:
    case CellArray:
    case GeneralizedDrawingPrimitive: return;
  }
  // Each named primitive has returned by now, so only ids outside the enumeration get here.
  run.ReportUnknown(ElementClass::Primitive, id);
}

}  // namespace vorn::cgm
