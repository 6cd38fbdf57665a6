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

void Transform::BeginMetafile(Size bitmap, double zoom, QPointF offset) {
  bitmap_ = bitmap;
  zoom_ = zoom;
  offset_ = {Bounded(offset.x()), Bounded(offset.y())};
  direction_ = {1, 1};
  scale_ = 1.0;
}

void Transform::SetExtent(QPointF first, QPointF second) {
  const QPointF extent = second - first;
  firstCorner_ = first;
  direction_ = {extent.x() < 0 ? -1.0 : 1.0, extent.y() < 0 ? -1.0 : 1.0};
  const double fit = std::min(ScaleThatFits(bitmap_.width, extent.x()), ScaleThatFits(bitmap_.height, extent.y()));
  if (fit != kAnyScale) scale_ = std::clamp(fit * zoom_, 1 / kLargestNumber, kLargestNumber);
}

QPointF Transform::ToBitmap(QPointF point) const {
  const QPointF fromCorner = Oriented(point - firstCorner_);
  return QPointF(fromCorner.x() - offset_.x(), fromCorner.y() + offset_.y()) * scale_;
}

double Bounded(double number) { return std::isnan(number) ? 0 : std::clamp(number, -kLargestNumber, kLargestNumber); }

}  // namespace vorn::cgm
