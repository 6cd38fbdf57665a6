/*
 * Draws lines, fills and text on the image through one painter. Lines and polygons are first
 * clipped to Reach, which grows with the pen, so that distant coordinates do not get to the
 * painter. The pen setters change only pen_, which DrawLines hands to the painter. Fills and text
 * set a pen of their own, so each drawing method must choose its pen before it draws.
 */
#include "picview/cgm/surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "picview/cgm/clipping.h"

namespace vorn::cgm {
namespace {

constexpr double kFarthestPixel = 1e9;
constexpr double kWidestPen = 2048;
// Text that starts further out than this does not reach the image.
constexpr double kFarthestText = 30000;
// A wide line is filled as one shape, and the time for that grows faster than the number of its points.
constexpr size_t kLongestRun = 128;
// Lines run through the middle of their pixels, also where a logical pixel is several of the screen's.
constexpr QPointF kPixelCentre{0.5, 0.5};

QColor ToQColor(DibColor colour) { return {colour.red, colour.green, colour.blue}; }

// Fractions are cut toward zero, so -2.7 becomes -2.
double TruncatedCoordinate(double value) { return std::trunc(std::clamp(value, -kFarthestPixel, kFarthestPixel)); }

}  // namespace

QPointF Truncated(QPointF point) { return {TruncatedCoordinate(point.x()), TruncatedCoordinate(point.y())}; }

Surface::Surface(QImage& image, Size size)
    : size_(size), painter_(&image), pen_(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) {}

void Surface::SetPenStyle(Qt::PenStyle style) { pen_.setStyle(style); }

// Fractions are dropped and the width stays at least one pixel: 0.4 gives 1 and 3.9 gives 3.
void Surface::SetPenWidth(double pixels) { pen_.setWidthF(std::clamp(std::trunc(pixels), 1.0, kWidestPen)); }

void Surface::SetPenColour(DibColor colour) { pen_.setColor(ToQColor(colour)); }

void Surface::Clear(DibColor colour) { painter_.fillRect(Reach(), ToQColor(colour)); }

void Surface::DrawLines(std::span<const QPointF> points) {
  painter_.setPen(pen_);
  std::vector<QPointF> run;
  const auto drawRun = [&] {
    if (!run.empty()) painter_.drawPolyline(run.data(), static_cast<int>(run.size()));
    run.clear();
  };
  const QRectF reach = Reach();
  for (size_t i = 1; i < points.size(); ++i) {
    const std::optional<QLineF> line = ClipLine({points[i - 1] + kPixelCentre, points[i] + kPixelCentre}, reach);
    if (!line) continue;
    // A run ends where clipping has moved or removed a point, as the next line then starts
    // elsewhere. A full run also ends, but the new one starts at the same point, and the round
    // caps cover the seam.
    if (run.empty() || run.back() != line->p1() || run.size() == kLongestRun) {
      drawRun();
      run.push_back(line->p1());
    }
    run.push_back(line->p2());
  }
  drawRun();
}

void Surface::DrawOutline(std::span<const QPointF> points) {
  if (points.empty()) return;
  // A span cannot grow, so the points are copied to add the first one again.
  std::vector<QPointF> closed(points.begin(), points.end());
  closed.push_back(points.front());
  DrawLines(closed);
}

void Surface::FillPolygon(std::span<const QPointF> points, DibColor colour) {
  const std::vector<QPointF> visible = ClipPolygon(points, Reach());
  if (visible.empty()) return;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ToQColor(colour));
  painter_.drawPolygon(visible.data(), static_cast<int>(visible.size()), Qt::OddEvenFill);
}

void Surface::DrawText(QPointF corner, const Font& font, std::string_view text) {
  // Tested before the casts below, because converting a double that does not fit an int is
  // undefined.
  if (std::abs(corner.x()) > kFarthestText || std::abs(corner.y()) > kFarthestText) return;
  painter_.setPen(Qt::black);
  // The corner is the top of the cell while the font draws from its baseline, hence the ascent.
  font.Draw(painter_, static_cast<int>(corner.x()), static_cast<int>(corner.y()) + font.Ascent(), text);
}

QRectF Surface::Reach() const {
  // Half the pen lies on either side of a line, so a pen of 5 gives a border of 3.5. A line just
  // outside the image still shows its inner edge.
  const double border = pen_.widthF() / 2 + 1;
  return QRectF(0, 0, size_.width, size_.height).adjusted(-border, -border, border, border);
}

}  // namespace vorn::cgm
