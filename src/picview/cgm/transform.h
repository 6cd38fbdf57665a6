// From a metafile's coordinates (VDC) to the bitmap's, which count from its lower left corner with y upward.
#pragma once

#include <QPointF>

#include "lib/geometry.h"

namespace vorn::cgm {

class Transform {
 public:
  // The scale is 1 until an extent is set; the first corner stays that of the metafile before.
  void BeginMetafile(Size client, double zoom, QPointF offset);
  // The same metafile in another window, or zoomed otherwise.
  void SetView(Size client, double zoom, QPointF offset);
  // The first corner is the lower left one, so an axis may run either way.
  void SetExtent(QPointF first, QPointF second);

  double Scale() const { return scale_; }
  QPointF ToBitmap(QPointF point) const;
  QPointF FirstCornerInBitmap() const { return ToBitmap(firstCorner_); }
  // A vector as it points in the bitmap, still in VDC units.
  QPointF Oriented(QPointF vector) const { return {vector.x() * direction_.x(), vector.y() * direction_.y()}; }
  // Then the metafile's positive angles run clockwise.
  bool IsMirrored() const { return direction_.x() != direction_.y(); }

 private:
  void FitExtent();

  Size client_;
  double zoom_ = 1.0;
  QPointF offset_;
  QPointF firstCorner_;
  QPointF direction_{1, 1};
  QPointF extent_;  // From the first corner to the second.
  double scale_ = 1.0;
};

// Within a range in which no product of a few numbers overflows. What is not a number counts as 0.
double Bounded(double number);

}  // namespace vorn::cgm
