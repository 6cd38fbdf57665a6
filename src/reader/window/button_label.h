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
  qreal narrowing = 1.0;  // Horizontal scale, below 1 for a word too wide for the face.
};

// A label stays at the usual size of a button's text and breaks at its blanks onto more lines. A word too wide for
// the face is made a little narrower, and then smaller.
ButtonLabel FitButtonLabel(const QRect& room, const QString& label);

// Within the room, in black.
void DrawButtonLabel(QPainter& painter, const QRect& room, const QString& label);

}  // namespace vorn::reader
