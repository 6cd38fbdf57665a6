/*
 * Holds the points of the hot spots twice: whole coordinates in records_ for drawing and hit
 * tests, and unrounded ones in exact_ for scaling. Both vectors share their indices, so each
 * insertion and removal touches both. Rescale goes from exact to whole; Reshape takes whole points
 * and drops the fraction of those that moved. A hit moves current_ alone, while NextHotSpot and
 * deletion bring it and caret_ together.
 */
#include "picview/hot_spot_table.h"

#include <cmath>
#include <limits>

#include "lib/picture/picture_file.h"
#include "lib/text.h"
#include "lib/ui/qt_geometry.h"

namespace vorn::picview {
namespace {

// Far above the error that repeated scaling gathers, and far below a fraction that a ratio of sizes can give.
constexpr double kRoundingSlack = 1e-7;

// Toward zero, and into the range that a picture file can hold.
int Truncate(double coordinate) {
  using Limits = std::numeric_limits<int16_t>;
  // An exact 3 that repeated scaling left at 2.9999999999 would be cut to 2; the nudge away from
  // zero makes it 3, and -2.9999999999 becomes -3. A true 2.6 still gives 2.
  const double nudged = coordinate + std::copysign(kRoundingSlack, coordinate);
  return static_cast<int>(std::clamp<double>(nudged, Limits::min(), Limits::max()));
}

// Only polygons keep a box.
void ComputeHotSpotBounds(PictureHotSpot& spot) {
  if (spot.pointCount <= 2) return;
  const auto [left, right] = std::ranges::minmax(spot.Points(), {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(spot.Points(), {}, &Point::y);
  spot.box = {left.x, top.y, right.x, bottom.y};
}

}  // namespace

HotSpotTable::HotSpotTable(std::vector<PictureHotSpot> records) : records_(std::move(records)) {
  for (const PictureHotSpot& spot : records_) {
    std::ranges::transform(spot.points, exact_.emplace_back().begin(), [](Point point) { return ToQt(point); });
  }
}

std::optional<size_t> HotSpotTable::HitTestPictureHotSpots(Point point) {
  const auto found = std::ranges::find_if(records_, [&](const PictureHotSpot& spot) { return spot.Contains(point); });
  if (found == records_.end()) return std::nullopt;
  return current_ = found - records_.begin();
}

bool HotSpotTable::AddPictureHotSpot(PictureHotSpotKind kind, std::span<const Point> points, std::string_view title,
                                     std::string_view text) {
  if (records_.size() >= PictureFile::kMostHotSpots) return false;
  const size_t index = records_.size();
  // Reshape loops over pointCount and writes into exact_, so the count and the new exact_ entry
  // must be in place before it is called.
  records_.push_back({.pointCount = static_cast<int>(points.size())});
  exact_.emplace_back();
  SetAction(index, kind, title, text);
  Reshape(index, points);
  return true;
}

void HotSpotTable::DeletePictureHotSpot(size_t index) {
  records_.erase(records_.begin() + static_cast<ptrdiff_t>(index));
  exact_.erase(exact_.begin() + static_cast<ptrdiff_t>(index));
  // With three hot spots and the caret on index 2, a deletion leaves two and moves it to 1; in an
  // emptied table it stays 0.
  if (caret_ >= records_.size() && caret_ > 0) --caret_;
  current_ = caret_;
}

void HotSpotTable::SetAction(size_t index, PictureHotSpotKind kind, std::string_view title, std::string_view text) {
  PictureHotSpot& spot = records_[index];
  spot.kind = kind;
  spot.title = CopyStringN(title, PictureHotSpot::kLongestTitle);
  spot.text = CopyStringN(text, PictureHotSpot::kLongestText);
}

void HotSpotTable::Reshape(size_t index, std::span<const Point> points) {
  PictureHotSpot& spot = records_[index];
  for (int i = 0; i < spot.pointCount; ++i) {
    // A point that stays where it is shown keeps its fraction.
    if (points[i] == spot.points[i]) continue;
    spot.points[i] = {Truncate(points[i].x), Truncate(points[i].y)};
    exact_[index][i] = ToQt(spot.points[i]);
  }
  ComputeHotSpotBounds(spot);
}

void HotSpotTable::Rescale(double xFactor, double yFactor, QPointF shift) {
  for (size_t index = 0; index < records_.size(); ++index) {
    PictureHotSpot& spot = records_[index];
    for (int i = 0; i < spot.pointCount; ++i) {
      QPointF& exact = exact_[index][i];
      // At factor 0.5 a coordinate of 5 becomes 2.5 and is shown as 2; factor 2 then restores 5,
      // where the shown 2 would give 4.
      exact = QPointF(exact.x() * xFactor, exact.y() * yFactor) + shift;
      spot.points[i] = {Truncate(exact.x()), Truncate(exact.y())};
    }
    ComputeHotSpotBounds(spot);
  }
}

void HotSpotTable::NextHotSpot() {
  // current_ moves along because PictureCanvas::Rendered sets the caret back to the current hot
  // spot. The guard also avoids a remainder by zero.
  if (!records_.empty()) current_ = caret_ = (caret_ + 1) % records_.size();
}

Point HotSpotTable::CaretCentre() const {
  const Rect corners = records_[caret_].Corners();
  return {(corners.left + corners.right) / 2, (corners.top + corners.bottom) / 2};
}

}  // namespace vorn::picview
