/*
 * Converts hot spot records of two sizes and decides whether a point lies in a hot spot. A
 * rectangle is tested by its two stored corners, a polygon by its box and then by counting the
 * edges that a ray to the right crosses: an odd number means inside. Where the ray meets a vertex
 * or a level edge, the neighbouring vertices decide, so that an outline passing through counts
 * once and a mere touch not at all.
 */
#include "lib/picture/picture_hot_spot.h"

namespace vorn {
namespace {

constexpr int kFirstOlderKind = 1;
constexpr int kLastOlderKind = 6;

enum class Extreme { Top, Bottom, Neither };

class Polygon {
 public:
  explicit Polygon(std::span<const Point> points) : points_(points) {}

  // Whether the ray from the point to the right crosses the edge from vertex i to the next.
  bool RayCrosses(Point p, size_t i) const {
    const Point from = Vertex(i);
    const Point to = Vertex(i + 1);
    // Spans takes in the edge's end but not its start, so a vertex at the ray's level is not
    // counted for both its edges. Level edges always fail here, which also keeps the divisor below
    // from being 0.
    if (!Spans(from.y, to.y, p.y)) return false;
    const Extreme extreme = ExtremeKind(i + 1);

    if (from.x < p.x || to.x < p.x) {
      if (!Spans(from.x, to.x, p.x)) return false;
      if (p.y == to.y) return extreme == Extreme::Neither && p.x < to.x;
      // The edge from (0, 0) to (10, 10) is at x = 5 for y = 5, so the ray from (4, 5) crosses it.
      // An edge through the point itself counts as crossed.
      return to.x + static_cast<double>(p.y - to.y) * (from.x - to.x) / (from.y - to.y) >= p.x;
    }
    if (p.y != to.y || extreme == Extreme::Neither) return true;
    // The ray runs along a level edge, which is a crossing when the outline goes on in the same direction.
    const Extreme following = ExtremeKind(i + 2);
    // Greater y before the level edge and smaller y after it give Top, then Bottom: a crossing.
    // Greater y on both sides gives Top twice, and the outline only touches the ray.
    return Vertex(i + 2).y == p.y && following != Extreme::Neither && following != extreme;
  }

 private:
  static bool Spans(int from, int to, int value) {
    return (from < value && value <= to) || (to <= value && value < from);
  }

  Point Vertex(size_t i) const { return points_[i % points_.size()]; }

  Extreme ExtremeKind(size_t i) const {
    const int y = Vertex(i).y;
    // The size is added before 1 is taken away, so that vertex 0 finds the last vertex before it
    // instead of wrapping below zero.
    const int before = Vertex(i + points_.size() - 1).y;
    const int after = Vertex(i + 1).y;
    if (before >= y && after >= y) return Extreme::Top;
    return before <= y && after <= y ? Extreme::Bottom : Extreme::Neither;
  }

  std::span<const Point> points_;
};

void ReadTexts(ByteReader& in, PictureHotSpot& spot) {
  spot.title = in.Text(PictureHotSpot::kLongestTitle + 1);
  spot.text = in.Text(PictureHotSpot::kLongestText + 1);
}

}  // namespace

PictureHotSpotKind CurrentKind(PictureHotSpotKind kind) {
  const int number = static_cast<int>(kind);
  if (number < kFirstOlderKind || number > kLastOlderKind) return kind;
  // Kind 3 becomes 3042 + 3 - 1 = 3044, which is Program.
  return static_cast<PictureHotSpotKind>(static_cast<int>(PictureHotSpotKind::Message) + number - kFirstOlderKind);
}

std::vector<Point> PictureHotSpot::Outline() const {
  if (!IsRectangle()) return {Points().begin(), Points().end()};
  return {points[0], {points[1].x, points[0].y}, points[1], {points[0].x, points[1].y}};
}

bool PictureHotSpot::Contains(Point point) const {
  return IsRectangle() ? Corners().Touches(point) : PointInHotSpot(point, *this);
}

PictureHotSpot PictureHotSpot::Read(std::string_view record) {
  ByteReader in(record);
  PictureHotSpot spot{.kind = static_cast<PictureHotSpotKind>(in.I16()),
                      .pointCount = std::clamp<int>(in.I16(), 0, kMostPoints),
                      .box = {in.I16(), in.I16(), in.I16(), in.I16()}};
  // The record holds all 12 places whatever the count: first every x, then every y.
  for (Point& point : spot.points) point.x = in.I16();
  for (Point& point : spot.points) point.y = in.I16();
  ReadTexts(in, spot);
  return spot;
}

PictureHotSpot PictureHotSpot::ReadOlder(std::string_view record) {
  ByteReader in(record);
  // The count is set before Points() is called, which then spans the two corners to fill. The box
  // is not read; the test of a rectangle does not use it.
  PictureHotSpot spot{.kind = static_cast<PictureHotSpotKind>(in.I16()), .pointCount = 2};
  for (Point& corner : spot.Points()) corner = {in.I16(), in.I16()};
  ReadTexts(in, spot);
  return spot;
}

void PictureHotSpot::Write(ByteWriter& out) const {
  out.I16(static_cast<int>(kind));
  out.I16(pointCount);
  for (const int edge : {box.left, box.top, box.right, box.bottom}) WriteCoordinate(out, edge);
  for (const Point& point : points) WriteCoordinate(out, point.x);
  for (const Point& point : points) WriteCoordinate(out, point.y);
  out.Text(title, kLongestTitle + 1);
  out.Text(text, kLongestText + 1);
}

bool PointInHotSpot(Point point, const PictureHotSpot& polygon) {
  if (!polygon.box.Touches(point)) return false;
  const std::span<const Point> vertices = polygon.Points();
  bool inside = false;
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (point == vertices[i]) return true;
    if (Polygon(vertices).RayCrosses(point, i)) inside = !inside;
  }
  return inside;
}

void WriteCoordinate(ByteWriter& out, int value) { out.I16(std::clamp(value, INT16_MIN, INT16_MAX)); }

}  // namespace vorn
