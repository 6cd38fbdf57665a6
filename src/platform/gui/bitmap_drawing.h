// Drawing pictures at any scale, on the screen or on paper, without losing thin black lines.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace vorn {

enum class Blend {
  Copy,
  And,  // White lets the background through. On paper it is a copy.
};

// Maps the source rectangle exactly onto the target, which is in the painter's coordinates.
void DrawBitmap(QPainter& painter, const QRect& target, const QImage& image, const QRect& source,
                Blend blend = Blend::Copy);
inline void DrawBitmap(QPainter& painter, const QRect& target, const QImage& image, Blend blend = Blend::Copy) {
  DrawBitmap(painter, target, image, image.rect(), blend);
}

// Reduces a part of a Format_Mono image. Source pixel x falls on x * size / source size, and a pixel of the result has
// the darker of the two colours when any that falls on it has. The size must not exceed the source's.
QImage ShrinkKeepingBlack(const QImage& image, const QRect& source, QSize size);

}  // namespace vorn
