// Cuts lines and areas down to a rectangle, so that the far parts of a zoomed picture cost nothing to draw.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QLineF>
#include <QRectF>

namespace vorn::cgm {

// An end that lies inside is kept exactly.
std::optional<QLineF> ClipLine(QLineF line, const QRectF& bounds);

// The result may run along the bounds: it is for filling, not for an outline.
std::vector<QPointF> ClipPolygon(std::span<const QPointF> polygon, const QRectF& bounds);

}  // namespace vorn::cgm
