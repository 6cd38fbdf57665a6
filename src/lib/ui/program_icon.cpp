/*
 * Draws an icon from vector shapes on a rounded tile, once for each of three pixel sizes, and
 * gathers the pixmaps in one QIcon. DrawIcon scales the painter from the 32 units to the pixel
 * size and hands it on with a white brush and no pen; the shape functions start from that state
 * and change it as they need.
 */
#include "lib/ui/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace vorn {
namespace {

// The icons are drawn on a square of 32 units.
constexpr qreal kUnits = 32;
// Indexed by ProgramKind, so the order must match its enumerators, and a new kind needs a colour
// here as well as a case in DrawIcon.
constexpr QRgb kTileColors[] = {0x24482E, 0x24456B, 0x8A4B1F};

void DrawOpenBook(QPainter& painter, QColor tile) {
  painter.drawPolygon(QList<QPointF>{{5, 8}, {15.3, 10}, {15.3, 25.5}, {5, 23.5}});
  painter.drawPolygon(QList<QPointF>{{27, 8}, {16.7, 10}, {16.7, 25.5}, {27, 23.5}});
  painter.setPen(QPen(tile, 1.1));
  for (const qreal y : {12.5, 16.0, 19.5}) {
    painter.drawLine(QLineF(7.5, y, 13, y + 1));
    painter.drawLine(QLineF(24.5, y, 19, y + 1));
  }
}

void DrawLandscape(QPainter& painter, QColor tile) {
  painter.drawRect(QRectF(5, 8, 22, 17));
  // From here on shapes are cut out of the white picture in the tile's colour.
  painter.setBrush(tile);
  painter.drawPolygon(QList<QPointF>{{7, 23}, {13, 14}, {17.5, 20}, {20.5, 17}, {25, 23}});
  painter.drawEllipse(QPointF(21.5, 12.5), 2, 2);
}

void DrawLens(QPainter& painter) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawEllipse(QPointF(14, 14), 7, 7);
  // The handle starts within the ring's stroke, which covers about 18.1 to 19.8 on the diagonal,
  // so no gap shows between them.
  painter.drawLine(QLineF(19.5, 19.5, 25.5, 25.5));
}

QPixmap DrawIcon(ProgramKind kind, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // kUnits is a floating-point number, so 16 pixels give a scale of 0.5 and not 0.
  painter.scale(size / kUnits, size / kUnits);
  const QColor tile(kTileColors[static_cast<size_t>(kind)]);
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(0, 0, kUnits, kUnits), 6, 6);
  painter.setBrush(Qt::white);
  switch (kind) {
    case ProgramKind::Documents: DrawOpenBook(painter, tile); break;
    case ProgramKind::Pictures: DrawLandscape(painter, tile); break;
    case ProgramKind::PageImages: DrawLens(painter); break;
  }
  return pixmap;
}

}  // namespace

QIcon ProgramIcon(ProgramKind kind) {
  QIcon icon;
  for (const int size : {16, 32, 64}) icon.addPixmap(DrawIcon(kind, size));
  return icon;
}

}  // namespace vorn
