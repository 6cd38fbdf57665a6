#include "picview/editor/editor_pointers.h"

#include <QPainter>
#include <QPainterPath>

namespace vorn::picview {
namespace {

constexpr int kPointerSize = 32;
constexpr int kHaloWidth = 3;

// Black lines in a white halo show on any picture. X11 takes a pointer and its tip in the screen's own pixels.
QCursor DrawPointer(const QPainterPath& lines, QPoint tip, qreal pixelRatio) {
  QPixmap pixmap(QSize(kPointerSize, kPointerSize) * pixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(pixelRatio, pixelRatio);
  painter.translate(0.5, 0.5);  // The centres of the pixels.
  painter.strokePath(lines, QPen(Qt::white, kHaloWidth));
  painter.strokePath(lines, QPen(Qt::black, 1));
  painter.end();
  return QCursor(pixmap, (tip * pixelRatio).x(), (tip * pixelRatio).y());
}

QCursor EditPointer(qreal pixelRatio) {
  constexpr QPoint kTip(2, 20);
  QPainterPath pencil;
  pencil.addPolygon(QPolygonF({kTip, {4, 14}, {16, 2}, {20, 6}, {8, 18}, kTip}));
  pencil.addPolygon(QPolygonF({QPointF(4, 14), QPointF(8, 18)}));
  pencil.addPolygon(QPolygonF({QPointF(13, 5), QPointF(17, 9)}));
  return DrawPointer(pencil, kTip, pixelRatio);
}

QCursor RulerPointer(qreal pixelRatio) {
  constexpr QPoint kCentre(8, 8);
  QPainterPath ruler;
  ruler.addPolygon(QPolygonF({QPointF(1, 8), QPointF(15, 8)}));
  ruler.addPolygon(QPolygonF({QPointF(8, 1), QPointF(8, 15)}));
  ruler.addRect(14, 14, 11, 8);
  return DrawPointer(ruler, kCentre, pixelRatio);
}

}  // namespace

EditorPointers LoadViewerCursors(qreal pixelRatio) { return {EditPointer(pixelRatio), RulerPointer(pixelRatio)}; }

}  // namespace vorn::picview
