/*
 * Reads circles, ellipses and arcs and draws them as chains of short chords. A circular arc is
 * reduced to a centre, a radius and two angles, fitted to a box of whole pixels and then cut into
 * chords by its size. An elliptical arc keeps the ends of its diameters and is cut at a fixed
 * angular step. In both, the parameters must be read in the order the element holds them, with the
 * closure type last.
 */
#include "picview/cgm/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lib/text.h"

namespace vorn::cgm {
namespace {

constexpr double kFullTurn = 6.283185307;
constexpr double kEllipseStep = kFullTurn / 32;
// An elliptical arc whose ends are closer than this angle is the whole ellipse.
constexpr double kSameAngle = 0.01;
constexpr double kInLine = 0.00001;
// How far, in pixels, the chords that stand for a circle may stray from it.
constexpr double kCircleTolerance = 0.1;
constexpr double kMostChords = 4096;

enum class Closure { Pie = 0, Chord = 1 };

double AngleOf(QPointF vector) { return std::atan2(vector.y(), vector.x()); }
double LengthOf(QPointF vector) { return std::hypot(vector.x(), vector.y()); }

// In the bitmap, an arc runs counterclockwise from the first direction to the second.
std::pair<QPointF, QPointF> ReadArcDirections(const Transform& transform, ParameterReader& in) {
  // Two statements, because the order of the reads decides which vector is the start.
  const QPointF start = transform.Oriented(in.ReadVdcPair());
  const QPointF end = transform.Oriented(in.ReadVdcPair());
  // Mirroring turns a counterclockwise arc into a clockwise one; swapping the ends makes it
  // counterclockwise again.
  return transform.IsMirrored() ? std::pair(end, start) : std::pair(start, end);
}

// A value other than 0 or 1 is shown in a box and gives none. What is drawn then is up to the
// caller.
std::optional<Closure> ReadClosure(Interpretation& run, ParameterReader& in, std::string_view name) {
  const int32_t value = in.ReadCgmInteger();
  const auto closure = static_cast<Closure>(value);
  if (closure == Closure::Pie || closure == Closure::Chord) return closure;
  run.boxes.ShowCodedMessage("C0014", name, value);
  return std::nullopt;
}

// Counterclockwise, in bitmap coordinates. Equal angles give the whole circle.
struct CircularArc {
  QPointF centre;
  double radius = 0;
  double start = 0;
  double end = 0;
};

// The centre is read first, then any directions, and the radius last. Without directions both
// angles stay 0, which ChordsOf takes for the whole circle.
CircularArc ReadCentreArc(const Transform& transform, ParameterReader& in, bool hasDirections) {
  CircularArc arc{.centre = in.ReadCgmPoint()};
  if (hasDirections) {
    const auto [start, end] = ReadArcDirections(transform, in);
    arc.start = AngleOf(start);
    arc.end = AngleOf(end);
  }
  // The scale or the radius may be negative, but the box and the square root in ChordsOf need a
  // radius that is not.
  arc.radius = std::abs(in.ReadCgmVdc() * transform.Scale());
  return arc;
}

// None when the points are in line.
std::optional<CircularArc> ReadThreePointArc(ParameterReader& in) {
  const QPointF start = in.ReadCgmPoint();
  const QPointF toMiddle = in.ReadCgmPoint() - start;
  const QPointF toEnd = in.ReadCgmPoint() - start;
  // Twice the signed area of the triangle: positive when the points turn counterclockwise, near
  // zero when they are in line.
  const double turn = toMiddle.x() * toEnd.y() - toMiddle.y() * toEnd.x();
  // Past this test the turn is not zero, so the divisions below hold. Points that coincide give a
  // turn of 0 and end here too.
  if (std::abs(turn) < kInLine * std::max(std::abs(toMiddle.x()), kInLine)) return std::nullopt;

  // The centre lies on the perpendicular bisectors of both chords.
  const double middleTerm = QPointF::dotProduct(toMiddle, toMiddle) / 2;
  const double endTerm = QPointF::dotProduct(toEnd, toEnd) / 2;
  // For start (0, 0), middle (1, 1) and end (2, 0) the turn is -2 and the terms are 1 and 2, which
  // gives the centre (1, 0) and the radius 1.
  const QPointF toCentre((middleTerm * toEnd.y() - endTerm * toMiddle.y()) / turn,
                         (endTerm * toMiddle.x() - middleTerm * toEnd.x()) / turn);
  CircularArc arc{start + toCentre, LengthOf(toCentre), AngleOf(-toCentre), AngleOf(toEnd - toCentre)};
  // A negative turn means that the points were given clockwise. In the example above the arc then
  // runs from angle 0 at (2, 0) over (1, 1) to pi at (0, 0).
  if (turn < 0) std::swap(arc.start, arc.end);
  return arc;
}

// The box of the pixels that the whole circle touches. Like a rectangle, it leaves out its right and bottom edges.
QRectF PixelBox(const Surface& surface, const CircularArc& arc) {
  const QPointF centre = surface.Flipped(arc.centre);
  const QPointF toCorner(arc.radius, arc.radius);
  // A radius of 5 around (10, 10) gives corners at 5 and 15, and a width of 9 after the
  // adjustment. When both corners truncate to the same pixel the width is -1, and DrawCircularArc
  // draws nothing.
  return QRectF(Truncated(centre - toCorner), Truncated(centre + toCorner)).adjusted(0, 0, -1, -1);
}

std::vector<QPointF> ChordsOf(const CircularArc& arc, const QRectF& box) {
  // The angles come from atan2, so an arc across the negative x axis ends below its start: from 3
  // to -3 the sweep is -6 + 6.283 = 0.283.
  const double sweep = arc.end - arc.start + (arc.end <= arc.start ? 2 * std::numbers::pi : 0);
  // A chord over the angle a strays from the circle by about radius * a * a / 8. Solved for the
  // tolerance, a full circle of radius 80 needs 6.283 * sqrt(80 / 0.8) = 62.8, so 63 chords.
  const double needed = sweep * std::sqrt(arc.radius / (8 * kCircleTolerance));
  const int chords = static_cast<int>(std::clamp(std::ceil(needed), 1.0, kMostChords));
  std::vector<QPointF> points;
  for (int i = 0; i <= chords; ++i) {
    const double angle = arc.start + sweep * i / chords;
    // The points follow the box and not the exact centre and radius, so that they match its whole
    // pixels. The sine is negated because y grows downwards here.
    points.push_back(box.center() + QPointF(box.width() * std::cos(angle), -box.height() * std::sin(angle)) / 2);
  }
  return points;
}

// In bitmap coordinates. The angles count from the first diameter.
struct EllipticalArc {
  QPointF centre;
  QPointF firstEnd;
  QPointF secondEnd;
  QPointF startVector;
  QPointF endVector;
  double start = 0;
  double end = kFullTurn;

  double Rotation() const { return AngleOf(firstEnd - centre); }

  QPointF PointAt(double angle) const {
    const QPointF first = firstEnd - centre;
    const double radius = LengthOf(first);
    // A first diameter of no length has no direction; the x axis stands in for it and avoids a
    // division by zero.
    const QPointF axis = radius > 0 ? QPointF(first.x() / radius, first.y() / radius) : QPointF(1, 0);
    const double along = radius * std::cos(angle);
    const double across = LengthOf(secondEnd - centre) * std::sin(angle);
    return centre + QPointF(axis.x() * along - axis.y() * across, axis.x() * across + axis.y() * along);
  }
};

EllipticalArc ReadEllipticalArc(const Transform& transform, ParameterReader& in, bool hasDirections) {
  // The braces make the three reads run from left to right: centre, first end, second end.
  EllipticalArc arc{in.ReadCgmPoint(), in.ReadCgmPoint(), in.ReadCgmPoint()};
  if (!hasDirections) return arc;

  std::tie(arc.startVector, arc.endVector) = ReadArcDirections(transform, in);
  // Directions that nearly agree leave the angles at 0 and a full turn, so the whole ellipse is
  // drawn.
  if (std::abs(AngleOf(arc.startVector) - AngleOf(arc.endVector)) >= kSameAngle) {
    arc.start = AngleOf(arc.startVector);
    arc.end = AngleOf(arc.endVector);
  }
  // The directions are measured from the x axis, but PointAt counts from the first diameter.
  // Taking the rotation off both ends leaves a full turn a full turn.
  arc.start -= arc.Rotation();
  arc.end -= arc.Rotation();
  // The drawing loop runs upwards from the start: an arc from 3.0 to 1.0 becomes one from 3.0 to
  // 7.283.
  if (arc.end < arc.start) arc.end += kFullTurn;
  return arc;
}

std::string TraceOf(const EllipticalArc& arc) {
  const auto number = [](double value) { return FormatDouble(value, 2); };
  const auto pair = [&](QPointF point) { return number(point.x()) + ", " + number(point.y()); };
  return Format("center: %s\r\nP1: %s\r\nP2: %s\r\nstart: %s  angle= %s\r\nend  : %s  angle= %s\r\nrotation:  %s\r\n",
                pair(arc.centre), pair(arc.firstEnd), pair(arc.secondEnd), pair(arc.startVector), number(arc.start),
                pair(arc.endVector), number(arc.end), number(arc.Rotation()));
}

}  // namespace

void DrawCircularArc(Interpretation& run, ParameterReader& in, CircleMode mode) {
  using enum CircleMode;
  const std::optional<CircularArc> arc = mode == ThreePointArc || mode == ClosedThreePointArc
                                             ? ReadThreePointArc(in)
                                             : ReadCentreArc(run.state.transform, in, mode != Circle);
  // Tested before the closure is read, so an element that is cut short draws nothing and raises no
  // box about its closure.
  if (!arc || !in.Ok()) return;
  // The modes without a closure parameter get Chord only to pass the test for a missing closure
  // below.
  const std::optional<Closure> closure = mode == ClosedCentreArc || mode == ClosedThreePointArc
                                             ? ReadClosure(run, in, "Center Circular Arc, closure type")
                                             : Closure::Chord;
  const QRectF box = PixelBox(run.surface, *arc);
  if (!closure || box.width() < 0 || box.height() < 0) return;

  std::vector<QPointF> points = ChordsOf(*arc, box);
  if (mode == CentreArc || mode == ThreePointArc) return run.surface.DrawLines(points);
  // With the centre as a last corner the polygon is a wedge; without it, the end joins the start
  // in a straight line.
  if (closure == Closure::Pie) points.push_back(box.center());
  run.surface.FillPolygon(points, run.InsideColour());
  run.surface.DrawOutline(points);
}

void DrawEllipticalArc(Interpretation& run, ParameterReader& in, EllipseMode mode) {
  const EllipticalArc arc = ReadEllipticalArc(run.state.transform, in, mode != EllipseMode::Ellipse);
  if (!in.Ok()) return;
  // The limit is tested before the text is added, so the trace may pass it by one entry.
  if (run.trace && run.trace->size() < kLongestTrace) *run.trace += TraceOf(arc);

  std::vector<QPointF> points;
  // Each angle is worked out from the start, so rounding errors do not add up. The end itself is
  // left to the line after the loop: a quarter turn gives 8 points here and a ninth there.
  for (int step = 0; arc.start + step * kEllipseStep < arc.end; ++step) {
    points.push_back(run.surface.PixelOf(arc.PointAt(arc.start + step * kEllipseStep)));
  }
  points.push_back(run.surface.PixelOf(arc.PointAt(arc.end)));

  const std::optional<Closure> closure =
      mode == EllipseMode::ClosedArc ? ReadClosure(run, in, "Ellipse, closure type") : std::nullopt;
  // An unknown closure type comes here as well: after its box the arc is drawn open, whereas
  // DrawCircularArc then draws nothing.
  if (!closure) return run.surface.DrawLines(points);
  if (closure == Closure::Pie) points.push_back(run.surface.PixelOf(arc.centre));
  run.surface.DrawOutline(points);
}

}  // namespace vorn::cgm
