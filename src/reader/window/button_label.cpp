/*
 * Chooses a text size, line flags and horizontal scale that fit a label into a rectangle, then
 * paints the label with them. The flags used for measuring are the ones handed to drawText, so the
 * text breaks into lines as it was measured.
 */
#include "reader/window/button_label.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/gui/font.h"

namespace vorn::reader {
namespace {

constexpr int kUsualSize = 12;
constexpr int kSmallestSize = 10;
constexpr qreal kNarrowest = 0.7;
constexpr int kOneLine = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip;
constexpr int kLines = kOneLine | Qt::TextWordWrap;

}  // namespace

ButtonLabel FitButtonLabel(const QRect& room, const QString& label) {
  QFont font = Font({.height = -kUsualSize}).Qt();
  const auto narrowing = [&] {
    return static_cast<qreal>(room.width()) / QFontMetrics(font).size(kOneLine, label).width();
  };
  const auto fits = [&](int flags) {
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, label);
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  for (int size = kUsualSize; size >= kSmallestSize; --size) {
    font.setPixelSize(size);
    if (fits(kOneLine)) return {font, kOneLine};
    if (fits(kLines)) return {font, kLines};
    // A word a little too wide reads better narrower than smaller.
    if (narrowing() >= kNarrowest) return {font, kOneLine, narrowing()};
  }
  return {font, kOneLine, narrowing()};
}

void DrawButtonLabel(QPainter& painter, const QRect& room, const QString& label) {
  const ButtonLabel fitted = FitButtonLabel(room, label);
  painter.save();
  painter.setFont(fitted.font);
  painter.setPen(Qt::black);
  // Widened by as much as the painter narrows: a room of 70 at 0.7 becomes 100, which is scaled
  // back to 70.
  const QRectF centred(QRectF(room).center() - QPointF(room.width() / fitted.narrowing / 2, room.height() / 2.0),
                       QSizeF(room.width() / fitted.narrowing, room.height()));
  // Scaling works from the painter's origin, so the room's centre is moved there and back, or the
  // label would shift sideways.
  painter.translate(QRectF(room).center());
  painter.scale(fitted.narrowing, 1);
  painter.translate(-QRectF(room).center());
  painter.drawText(centred, fitted.flags, label);
  painter.restore();
}

}  // namespace vorn::reader
