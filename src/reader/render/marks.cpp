/*
 * Paints the marks straight onto the painter it is given, in window pixels. The filled shapes go
 * through Sketch, which moves the origin to the mark and gives the painter back as it was. Both
 * scroll arrows are one drawing, mirrored for the lower end.
 */
#include "reader/render/marks.h"

#include "platform/gui/font.h"

namespace vorn::reader {
namespace {

constexpr QColor kInk(0x24, 0x48, 0x2E);
constexpr QColor kNotePaper(0xFF, 0xE0, 0x66);
constexpr QColor kPointerColor(0xFF, 0x50, 0x3C);

// Draws smooth, filled shapes around an origin.
class Sketch {
 public:
  // The save is paired with the restore in the destructor, so whatever a caller changes on the
  // painter while the sketch lives, such as scale or composition mode, is undone too.
  Sketch(QPainter& painter, int x, int y) : painter_(painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(x, y);
  }
  // A copy would restore the painter a second time.
  Sketch(const Sketch&) = delete;
  ~Sketch() { painter_.restore(); }

  void Fill(QColor color, const QList<QPointF>& outline) {
    painter_.setBrush(color);
    painter_.drawPolygon(outline);
  }

 private:
  QPainter& painter_;
};

// Two arrowheads for a page, and below them one for a line.
void DrawScrollArrow(QPainter& painter, int x, int y, bool down) {
  Sketch sketch(painter, x, y);
  // The origin is already at the window's bottom edge, so the flip makes the drawing grow upwards
  // from there. It must follow the sketch's save, or it would outlast the arrow.
  if (down) painter.scale(1, -1);
  // One row less than the zone leaves a gap at row 14 between the two boxes.
  painter.fillRect(0, 0, kStripWidth, kPageZoneHeight - 1, kInk);
  painter.fillRect(0, kPageZoneHeight, kStripWidth, kArrowHeight - kPageZoneHeight, kInk);
  for (const qreal top : {2.0, 7.0, 19.0}) sketch.Fill(Qt::white, {{6.5, top}, {11, top + 5}, {2, top + 5}});
}

}  // namespace

void DrawRuler(QPainter& painter, int width) {
  constexpr int kStart = 15;
  constexpr int kSpacing = 68;
  const Font font({.height = 13});
  painter.setPen(Qt::black);
  painter.drawLine(kStart, kRulerHeight, width, kRulerHeight);
  // Runs one step past the width for the sake of the half mark before each number. At width 130
  // the 2 at x = 151 is outside, but its half mark at 117 shows.
  for (int n = 0, x = kStart; x < width + kSpacing; ++n, x += kSpacing) {
    font.Draw(painter, x, font.Ascent(), std::to_string(n));
    painter.drawLine(x, 12, x, kRulerHeight);
    painter.drawLine(x - kSpacing / 2, 17, x - kSpacing / 2, kRulerHeight);
  }
}

void DrawUpArrow(QPainter& painter, Size window) { DrawScrollArrow(painter, window.width - kStripWidth, 0, false); }

void DrawDownArrow(QPainter& painter, Size window) {
  DrawScrollArrow(painter, window.width - kStripWidth, window.height, true);
}

void DrawNoteMark(QPainter& painter, Size window) {
  constexpr int kWidth = 20;
  constexpr int kHeight = 24;
  Sketch sketch(painter, window.width - kWidth, window.height / 2 - kHeight / 2);
  sketch.Fill(kInk, {{0, 0}, {19, 0}, {19, 17}, {12, 24}, {0, 24}});
  // The paper lies one pixel inside the ink. Its notch at the lower right leaves ink uncovered,
  // which looks like a folded corner.
  sketch.Fill(kNotePaper, {{1, 1}, {18, 1}, {18, 16}, {11, 16}, {11, 23}, {1, 23}});
  for (const int y : {5, 9, 13}) painter.fillRect(4, y, 11, 1, kInk);
}

void DrawPointer(QPainter& painter, Point tip) {
  Sketch sketch(painter, tip.x - kPointerSize, tip.y - kPointerSize);
  // Multiplying leaves black text black and gives white paper the pointer's colour.
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  sketch.Fill(kPointerColor, {{26, 26}, {10, 23}, {14.5, 18.5}, {3, 7}, {7, 3}, {18.5, 14.5}, {23, 10}});
}

}  // namespace vorn::reader
