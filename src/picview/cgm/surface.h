// The image that a metafile is drawn on, in logical pixels with y downward, and the pen that draws on it.
#pragma once

#include <span>
#include <string_view>

#include <QImage>
#include <QPainter>

#include "lib/geometry.h"
#include "picview/cgm/colour_table.h"
#include "platform/gui/font.h"

namespace vorn::cgm {

// The whole pixel of a point, truncated toward zero. It may lie far outside the image.
QPointF Truncated(QPointF point);

class Surface {
 public:
  // The image must outlive the surface.
  Surface(QImage& image, Size size);

  // A point in bitmap coordinates as seen from the top: exactly, and as a whole pixel.
  QPointF Flipped(QPointF point) const { return {point.x(), size_.height - point.y()}; }
  QPointF PixelOf(QPointF point) const { return Flipped(Truncated(point)); }

  void SetPenStyle(Qt::PenStyle style);
  void SetPenWidth(double pixels);
  void SetPenColour(DibColor colour);

  void Clear(DibColor colour);
  void DrawLines(std::span<const QPointF> points);
  // The lines through the points and back to the first.
  void DrawOutline(std::span<const QPointF> points);
  // Alternate filling.
  void FillPolygon(std::span<const QPointF> points, DibColor colour);
  // In black, from the upper left corner of its first character cell.
  void DrawText(QPointF corner, const Font& font, std::string_view text);

 private:
  // The image with a border as wide as the pen can reach.
  QRectF Reach() const;

  Size size_;
  QPainter painter_;
  QPen pen_;
};

}  // namespace vorn::cgm
