// How a button that shows its label fits the label into its face.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace vorn::reader {

struct ButtonLabel {
  QFont font;
  int flags = 0;          // For QPainter::drawText.
  qreal narrowing = 1.0;  // Horizontal scale, below 1 only for a word that is too long at the smallest size.
};

// A label stays at the usual size of a button's text and breaks at its blanks onto more lines. Only what still does
// not fit is made smaller, and then narrower.
ButtonLabel FitButtonLabel(const QRect& room, const QString& label);

// Within the room, in black.
void DrawButtonLabel(QPainter& painter, const QRect& room, const QString& label);

}  // namespace vorn::reader
