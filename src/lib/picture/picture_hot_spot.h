// A rectangle or polygon on a picture with its action, and the test whether a point lies in it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "lib/geometry.h"
#include "platform/dos/bytes.h"

namespace vorn {

// A file may hold other values than those named; an older one holds 1 to 6.
enum class PictureHotSpotKind : int16_t {
  Message = 3042,
  MessageFile = 3043,
  Program = 3044,
  Picture = 3045,
  Frame = 3046,
  ExitApplication = 3047,
  FrameAndExit = 3048,
};

// Turns the older kinds 1 to 6 into Message to ExitApplication, and leaves all others.
PictureHotSpotKind CurrentKind(PictureHotSpotKind kind);

struct PictureHotSpot {
  static constexpr size_t kSize = 611;
  static constexpr size_t kOlderSize = 561;
  static constexpr int kMostPoints = 12;
  static constexpr size_t kLongestTitle = 50;
  static constexpr size_t kLongestText = 499;

  PictureHotSpotKind kind{};
  int pointCount = 0;  // 2 for a rectangle by its corners, more for a polygon.
  Rect box;            // Around a polygon.
  std::array<Point, kMostPoints> points{};
  std::string title;
  std::string text;  // The message, command line, picture or frame reference.

  bool IsRectangle() const { return pointCount == 2; }
  // Of a rectangle, as stored: not normalised.
  Rect Corners() const { return {points[0].x, points[0].y, points[1].x, points[1].y}; }
  std::span<Point> Points() { return std::span(points).first(pointCount); }
  std::span<const Point> Points() const { return std::span(points).first(pointCount); }
  // The corners in the order in which they are joined; a rectangle has all four.
  std::vector<Point> Outline() const;
  // A rectangle holds its edges, and nothing when its corners are stored the wrong way round.
  bool Contains(Point point) const;
  bool operator==(const PictureHotSpot&) const = default;

  // The point count is brought into the range 0 to kMostPoints.
  static PictureHotSpot Read(std::string_view record);
  static PictureHotSpot ReadOlder(std::string_view record);
  void Write(ByteWriter& out) const;
};

// For polygons, and only within their box. The vertices and the right-hand edges count as inside.
bool PointInHotSpot(Point point, const PictureHotSpot& polygon);

// Picture files hold 16-bit coordinates; one beyond that range is written as the nearest that fits.
void WriteCoordinate(ByteWriter& out, int value);

}  // namespace vorn
