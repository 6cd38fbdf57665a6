// Conversions between our geometry and Qt's.
#pragma once

#include <QRect>

#include "lib/geometry.h"

namespace vorn {

inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline QSize ToQt(Size size) { return {size.width, size.height}; }
// QRect's constructor takes a width and height, not the opposite corner.
inline QRect ToQt(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

inline Point FromQt(QPoint point) { return {point.x(), point.y()}; }
inline Size FromQt(QSize size) { return {size.width(), size.height()}; }
// Passes the size because QRect's right() and bottom() are one less than the corner plus the size.
inline Rect FromQt(const QRect& rect) { return Rect::At(rect.x(), rect.y(), rect.width(), rect.height()); }

}  // namespace vorn
