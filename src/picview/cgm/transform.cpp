/*
 * Fits a metafile's extent into the client area and maps its points to the bitmap. SetView brings
 * size, zoom and offset, SetExtent the corner and the axes' directions; both end in FitExtent, so
 * the scale follows whichever came last.
 */
#include "picview/cgm/transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorn::cgm {
namespace {

constexpr double kLargestNumber = 1e20;
constexpr double kAnyScale = std::numeric_limits<double>::infinity();

double ScaleThatFits(int pixels, double extent) { return extent == 0 ? kAnyScale : pixels / std::abs(extent); }

}  // namespace

void Transform::BeginMetafile(Size client, double zoom, QPointF offset) {
  direction_ = {1, 1};
  extent_ = {};
  SetView(client, zoom, offset);
}

void Transform::SetView(Size client, double zoom, QPointF offset) {
  client_ = client;
  zoom_ = zoom;
  offset_ = {Bounded(offset.x()), Bounded(offset.y())};
  FitExtent();
}

void Transform::SetExtent(QPointF first, QPointF second) {
  firstCorner_ = first;
  extent_ = second - first;
  direction_ = {extent_.x() < 0 ? -1.0 : 1.0, extent_.y() < 0 ? -1.0 : 1.0};
  FitExtent();
}

// To the client area, not to the bitmap, whose height has the zoom in it already.
void Transform::FitExtent() {
  // The smaller ratio wins, so that the whole extent fits: a client of 800 by 600 and an extent of
  // 400 by -200 give 2 and 3, hence 2 at zoom 1. An axis without extent sets no limit.
  const double fit = std::min(ScaleThatFits(client_.width, extent_.x()), ScaleThatFits(client_.height, extent_.y()));
  scale_ = fit == kAnyScale ? 1.0 : std::clamp(fit * zoom_, 1 / kLargestNumber, kLargestNumber);
}

QPointF Transform::ToBitmap(QPointF point) const {
  const QPointF fromCorner = Oriented(point - firstCorner_);
  return QPointF(fromCorner.x() - offset_.x(), fromCorner.y() + offset_.y()) * scale_;
}

double Bounded(double number) { return std::isnan(number) ? 0 : std::clamp(number, -kLargestNumber, kLargestNumber); }

}  // namespace vorn::cgm
