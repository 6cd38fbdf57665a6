/*
 * Paints a drawing with Qt and packs the pixels in one of two formats. Both start from the same
 * RGB rendering, in which later shapes cover earlier ones. The bitmap reduces it to a palette and
 * codes runs of equal indexes, while the page image reduces it to one bit a pixel and feeds the
 * lines to a Group 4 encoder.
 */
#include "tools/drawing_raster.h"

#include <map>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "lib/picture/bitmap_file.h"
#include "lib/picture/g4_encoder.h"
#include "lib/picture/image_headers.h"
#include "platform/gui/qt_text.h"

namespace vorn::tools {
namespace {

// Outlines are taken from a large font and scaled down, so that no hinting bends them.
constexpr int kOutlineFontSize = 256;
// Of hatching, in widths of the pen.
constexpr double kHatchDistance = 6;
constexpr double kHatchWidth = 0.35;

constexpr int kMostColors = 256;
// A run's count is a single byte.
constexpr int kLongestRun = 255;
// The length is given because these marks hold zero bytes, at the first of which a plain literal
// would end.
constexpr std::string_view kEndOfRow{"\0\0", 2};
constexpr std::string_view kEndOfBitmap{"\0\1", 2};

QPainterPath TextOutline(const Shape& shape) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(kOutlineFontSize);
  font.setBold(shape.look.bold);
  const QString text = ToQt(shape.text);
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  // Measured in the large font, as the shift is applied before scaling. A centred text 512 wide
  // starts at -256.
  const double start = shape.look.anchor == Anchor::Left ? 0 : shape.look.anchor == Anchor::Centre ? width / 2 : width;
  QPainterPath outline;
  // Keeps overlapping parts of a letter filled, where the default rule would leave holes.
  outline.setFillRule(Qt::WindingFill);
  outline.addText(-start, 0, font, text);
  const double scale = shape.look.fontSize / kOutlineFontSize;
  return QTransform(scale, 0, 0, scale, shape.points[0].x(), shape.points[0].y()).map(outline);
}

// Needs a fill colour and a pen width above zero, which also sets the distance of the lines. The
// white ground hides what was painted below.
void Hatch(QPainter& painter, const QPainterPath& area, const Look& look) {
  painter.save();
  painter.fillPath(area, Qt::white);
  painter.setClipPath(area);
  painter.setPen(QPen(*look.fill.color, look.penWidth * kHatchWidth));
  const QRectF box = area.boundingRect();
  const double distance = look.penWidth * kHatchDistance;
  // On each line x + y is a multiple of the distance, so the hatching of neighbours joins up.
  for (int i = qRound((box.left() + box.top()) / distance); i * distance < box.right() + box.bottom(); ++i) {
    // With a distance of 6 and a box from (10, 20) to (40, 50), i runs from 5 to 14. The first
    // line goes from (10, 20) to (-20, 50), and the clip cuts off what lies outside.
    painter.drawLine(QLineF(i * distance - box.top(), box.top(), i * distance - box.bottom(), box.bottom()));
  }
  // Takes back the clip and the pen, which would otherwise limit the next shapes.
  painter.restore();
}

void Draw(QPainter& painter, const Shape& shape) {
  const Look& look = shape.look;
  if (shape.kind == Shape::Kind::Text) return painter.fillPath(TextOutline(shape), look.fill.color.value_or(Qt::black));

  QPainterPath path;
  path.addPolygon(shape.points);
  if (shape.kind == Shape::Kind::Polygon) {
    path.closeSubpath();
    if (look.fill.hatched) {
      Hatch(painter, path, look);
    } else if (look.fill.color) {
      painter.fillPath(path, *look.fill.color);
    }
  }
  // Comes after the fill, which would cover the inner half of the line.
  if (look.pen.color) {
    painter.strokePath(path, QPen(*look.pen.color, look.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
}

QImage Render(const Drawing& drawing) {
  QImage image(QSize(drawing.size.width, drawing.size.height) * drawing.density, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Shapes keep the drawing's units: at a density of 3, a drawing of 200 by 100 fills 600 by 300
  // pixels.
  painter.scale(drawing.density, drawing.density);
  for (const Shape& shape : drawing.shapes) Draw(painter, shape);
  return image;
}

// They are the flat colours and their commonest blends along edges.
QList<QRgb> CommonestColors(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  QList<QRgb> colors;
  for (const auto& [color, count] : counts) colors << color;
  // Colours with equal counts stay in the map's order, so the same image gives the same palette.
  std::ranges::stable_sort(colors, std::greater(), [&](QRgb color) { return counts[color]; });
  return colors.mid(0, kMostColors);
}

// Pairs of a count and a colour index, the bottom row first.
std::string EncodeRuns(const QImage& indexed) {
  std::string runs;
  for (int y = indexed.height() - 1; y >= 0; --y) {
    // Only the width is taken, because Qt pads its lines to a multiple of four bytes.
    for (std::string_view row = AsText({indexed.constScanLine(y), size_t(indexed.width())}); !row.empty();) {
      // The search finds nothing if the rest of the row has one colour, and then the row's size
      // decides. 600 equal pixels become runs of 255, 255 and 90.
      const size_t count = std::min({row.find_first_not_of(row[0]), row.size(), size_t{kLongestRun}});
      runs += {static_cast<char>(count), row[0]};
      row.remove_prefix(count);
    }
    runs += y > 0 ? kEndOfRow : kEndOfBitmap;
  }
  return runs;
}

std::string CalsHeader(QSize size) {
  const std::string pelCount = QString::asprintf("rpelcnt: %06d,%06d", size.width(), size.height()).toStdString();
  std::string header;
  for (std::string record : std::initializer_list<std::string>{
           "srcdocid: NONE", "dstdocid: NONE", "txtfilid: NONE", "figid: NONE", "srcgph: NONE", "doccls: NONE",
           "rtype: 1", "rorient: 000,270", pelCount, "rdensty: 0300", "notes: NONE"}) {
    // Records have no separators, so each must have exactly this length.
    record.resize(kLongCalsRecord, ' ');
    header += record;
  }
  header.resize(kCalsRecords * kLongCalsRecord, ' ');
  return header;
}

}  // namespace

std::string BitmapBytes(const Drawing& drawing) {
  const QImage image = Render(drawing);
  const QList<QRgb> palette = CommonestColors(image);
  // A colour outside the palette becomes its nearest entry, without dithering.
  const std::string runs = EncodeRuns(image.convertToFormat(QImage::Format_Indexed8, palette));

  std::vector<DibColor> colors;
  for (const QRgb color : palette)
    colors.push_back({uint8_t(qRed(color)), uint8_t(qGreen(color)), uint8_t(qBlue(color))});
  PackedDib dib = PackedDib::WithoutPixels({image.width(), image.height()}, 8, std::move(colors));
  dib.header.compression = DibCompression::Rle8;
  // The size of run-length coded pixels does not follow from width and height, so the header must
  // state it.
  dib.header.imageSize = static_cast<uint32_t>(runs.size());
  return BitmapFileStart(dib) + runs;
}

std::string PageImageBytes(const Drawing& drawing) {
  // White is entry 0 and black entry 1, so a set bit is black. Grey edges go to the nearer of the
  // two.
  const QImage page = Render(drawing).convertToFormat(QImage::Format_Mono, {qRgb(255, 255, 255), qRgb(0, 0, 0)});
  std::string bytes = CalsHeader(page.size());
  // Group 4 codes each line by its difference from the one above, so one encoder takes them all
  // from the top down, and is flushed last.
  G4Encoder encoder(page.width());
  for (int y = 0; y < page.height(); ++y) {
    bytes += encoder.EncodeG4Line({page.constScanLine(y), static_cast<size_t>(page.bytesPerLine())});
  }
  return bytes.append(encoder.FlushCode());
}

}  // namespace vorn::tools
