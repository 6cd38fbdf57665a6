#include "lib/ui/dib_image.h"

#include <sys/mman.h>

#include <cstdlib>

#include <QPainter>

namespace vorn {
namespace {

// A pixel may name an entry that the picture's table lacks.
QList<QRgb> FullColorTable(const PackedDib& dib) {
  QList<QRgb> table;
  for (size_t i = 0; i < size_t{1} << dib.header.bitsPerPixel; ++i) {
    const DibColor color = i < dib.colors.size() ? dib.colors[i] : kDibBlack;
    table.append(qRgb(color.red, color.green, color.blue));
  }
  return table;
}

// One row into screen pixels. Qt has no format with 4 bits per pixel. The loops are apart because a large picture
// passes through here before the frame that shows it can be painted.
void ConvertRow(std::span<const uint8_t> row, int bitsPerPixel, const QList<QRgb>& table, QRgb* line, int width) {
  switch (bitsPerPixel) {
    case 24:
      for (int x = 0; x < width; ++x) line[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
      break;
    case 8:
      for (int x = 0; x < width; ++x) line[x] = table[row[x]];
      break;
    default:
      for (int x = 0; x < width; ++x) line[x] = table[x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F];
      break;
  }
}

// Screen pixels for a picture. One the size of a huge page or a little less takes one, which is faulted in at once:
// page by page its memory would cost more than its conversion.
QImage ScreenPixels(int width, int height) {
  constexpr size_t kHugePage = size_t{2} << 20;
  const size_t bytes = size_t{4} * static_cast<size_t>(width) * static_cast<size_t>(height);
  const size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  if (bytes < kHugePage / 2 || whole - bytes > bytes / 4) return QImage(width, height, QImage::Format_RGB32);
  void* memory = std::aligned_alloc(kHugePage, whole);
  if (!memory) return {};
  madvise(memory, whole, MADV_HUGEPAGE);
  return QImage(
      static_cast<uchar*>(memory), width, height, qsizetype{4} * width, QImage::Format_RGB32,
      [](void* pixels) { std::free(pixels); }, memory);
}

}  // namespace

QImage BitmapFromDib(const PackedDib& dib) {
  if (dib.pixels.empty()) return {};
  const int bits = dib.header.bitsPerPixel;
  // Qt would convert any other format anew each time it is drawn, so the colours are looked up once, here.
  QImage image =
      bits == 1 ? QImage(dib.Width(), dib.Height(), QImage::Format_Mono) : ScreenPixels(dib.Width(), dib.Height());
  if (image.isNull()) return {};
  if (bits == 1) {
    image.setColorTable(FullColorTable(dib));
    // Qt pads its rows to 32 bits too.
    for (int y = 0; y < dib.Height(); ++y) std::ranges::copy(dib.Row(y), image.scanLine(y));
    return image;
  }
  const QList<QRgb> table = bits == 24 ? QList<QRgb>() : FullColorTable(dib);
  for (int y = 0; y < dib.Height(); ++y) {
    ConvertRow(dib.Row(y), bits, table, reinterpret_cast<QRgb*>(image.scanLine(y)), dib.Width());
  }
  return image;
}

PackedDib DibFromBitmap(const QImage& image) {
  const QImage colors = image.convertToFormat(QImage::Format_BGR888);
  PackedDib dib = PackedDib::Blank({colors.width(), colors.height()}, 24);
  for (int y = 0; y < dib.Height(); ++y) std::copy_n(colors.constScanLine(y), dib.Width() * 3, dib.Row(y).begin());
  return dib;
}

QImage ViewOfPage(const PageBitmap& page) {
  // Over constant bytes Qt would make a copy as soon as the colours are set.
  QImage image(const_cast<uchar*>(page.bits.data()), page.size.width, page.size.height,
               static_cast<qsizetype>(page.RowBytes()), QImage::Format_Mono);
  image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  return image;
}

void PaintDib(QPainter& painter, const QRect& area, const QImage& picture, bool scaleToWindow, QPoint source) {
  if (picture.isNull()) return painter.fillRect(area, Qt::white);
  if (scaleToWindow) return DrawBitmap(painter, area, picture);

  const QRect wanted(QPoint(source.x(), picture.height() - source.y() - area.height()), area.size());
  const QRect present = wanted & picture.rect();
  if (!present.isEmpty()) DrawBitmap(painter, present.translated(area.topLeft() - wanted.topLeft()), picture, present);
}

void StretchDib(Prompter& boxes, QPainter& painter, const QRect& target, const QImage& picture, const QRect& source,
                Blend blend) {
  if (!picture.isNull()) return DrawBitmap(painter, target, picture, source, blend);
  boxes.Tell("hdibCurrent = NULL", "");
  painter.fillRect(target, Qt::white);
}

}  // namespace vorn
