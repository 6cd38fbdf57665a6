// The hot spots of the picture on show, in the coordinates of its display, with the current one and the caret.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <QPointF>

#include "lib/picture/picture_hot_spot.h"

namespace vorn::picview {

class HotSpotTable {
 public:
  HotSpotTable() = default;
  explicit HotSpotTable(std::vector<PictureHotSpot> records);

  const std::vector<PictureHotSpot>& Records() const { return records_; }
  const PictureHotSpot& operator[](size_t index) const { return records_[index]; }
  bool IsEmpty() const { return records_.empty(); }

  // The first that contains the point; it becomes the current one.
  std::optional<size_t> HitTestPictureHotSpots(Point point);

  // Two points are the corners of a rectangle. False when the table is full.
  bool AddPictureHotSpot(PictureHotSpotKind kind, std::span<const Point> points, std::string_view title,
                         std::string_view text);
  void DeletePictureHotSpot(size_t index);
  void SetAction(size_t index, PictureHotSpotKind kind, std::string_view title, std::string_view text);
  // Takes as many points as the hot spot has.
  void Reshape(size_t index, std::span<const Point> points);
  // Multiplies, then shifts. It works from the unrounded coordinates, so that going there and back changes nothing.
  void Rescale(double xFactor, double yFactor, QPointF shift = {});

  size_t Current() const { return current_; }
  // The one that the keyboard runs.
  size_t Caret() const { return caret_; }
  void PlaceHotSpotCaret(size_t index) { caret_ = index; }
  void NextHotSpot();
  // Midway between the first two points. The table must not be empty.
  Point CaretCentre() const;

 private:
  using ExactPoints = std::array<QPointF, PictureHotSpot::kMostPoints>;

  std::vector<PictureHotSpot> records_;
  std::vector<ExactPoints> exact_;  // One for each record.
  size_t current_ = 0;
  size_t caret_ = 0;
};

}  // namespace vorn::picview
