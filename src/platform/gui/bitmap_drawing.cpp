#include "platform/gui/bitmap_drawing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QPaintEngine>
#include <QPainter>

namespace vorn {
namespace {

// The first of `count` source pixels that falls on the given one of `size`.
int FirstFallingOn(int pixel, int size, int count) {
  return static_cast<int>((int64_t{pixel} * count + size - 1) / size);
}

// ink |= row ^ flip, a word at a time.
void AddInk(std::vector<uchar>& ink, const uchar* row, uchar flip) {
  const uint64_t flipWord = flip * 0x0101010101010101ULL;
  uchar* const sum = ink.data();
  const size_t size = ink.size();
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
    uint64_t have = 0;
    uint64_t more = 0;
    std::memcpy(&have, sum + i, sizeof have);
    std::memcpy(&more, row + i, sizeof more);
    have |= more ^ flipWord;
    std::memcpy(sum + i, &have, sizeof have);
  }
  for (; i < size; ++i) sum[i] |= row[i] ^ flip;
}

// The bits of a row that fall on one pixel of the result.
struct BitSpan {
  BitSpan(int begin, int end)
      : first(begin / 8),
        last((end - 1) / 8),
        firstMask(0xFF >> begin % 8),
        lastMask(0xFF00 >> ((end - 1) % 8 + 1) & 0xFF) {
    if (first == last) firstMask = lastMask = firstMask & lastMask;
  }

  bool AnySet(const uchar* row) const {
    int bits = (row[first] & firstMask) | (row[last] & lastMask);
    for (int i = first + 1; i < last; ++i) bits |= row[i];
    return bits != 0;
  }

  int first;
  int last;
  int firstMask;
  int lastMask;
};

}  // namespace

QImage ShrinkKeepingBlack(const QImage& image, const QRect& source, QSize size) {
  QList<QRgb> colors = image.colorCount() == 2 ? image.colorTable() : QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)};
  const bool inkIsZero = qGray(colors[0]) < qGray(colors[1]);
  if (inkIsZero) std::swap(colors[0], colors[1]);
  QImage result(size, QImage::Format_Mono);
  if (result.isNull()) return result;
  result.setColorTable(colors);
  result.fill(0);

  const int firstByte = source.left() / 8;
  const int firstBit = source.left() % 8;
  std::vector<BitSpan> spans;
  spans.reserve(size.width());
  for (int x = 0; x < size.width(); ++x) {
    spans.emplace_back(firstBit + FirstFallingOn(x, size.width(), source.width()),
                       firstBit + FirstFallingOn(x + 1, size.width(), source.width()));
  }

  std::vector<uchar> ink(spans.back().last + 1);
  for (int y = 0, row = 0; y < size.height(); ++y) {
    std::ranges::fill(ink, 0);
    for (const int end = FirstFallingOn(y + 1, size.height(), source.height()); row < end; ++row) {
      AddInk(ink, image.constScanLine(source.top() + row) + firstByte, inkIsZero ? 0xFF : 0);
    }
    uchar* out = result.scanLine(y);
    for (int x = 0; x < size.width(); ++x) out[x / 8] |= (spans[x].AnySet(ink.data()) ? 0x80 : 0) >> x % 8;
  }
  return result;
}

void DrawBitmap(QPainter& painter, const QRect& target, const QImage& image, const QRect& source, Blend blend) {
  const QRect part = source & image.rect();
  if (part.isEmpty() || target.isEmpty()) return;
  const qreal scaleX = static_cast<qreal>(target.width()) / source.width();
  const qreal scaleY = static_cast<qreal>(target.height()) / source.height();
  const QRectF place(target.x() + (part.x() - source.x()) * scaleX, target.y() + (part.y() - source.y()) * scaleY,
                     part.width() * scaleX, part.height() * scaleY);
  // Rounded down, so that drawing the reduced picture can only repeat pixels and never drop one.
  const QSizeF pixels = painter.deviceTransform().mapRect(place).size();
  const QSize reduced(static_cast<int>(std::clamp<qreal>(pixels.width(), 1, part.width())),
                      static_cast<int>(std::clamp<qreal>(pixels.height(), 1, part.height())));

  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (blend == Blend::And && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  }
  if (reduced == part.size()) {
    painter.drawImage(place, image, part);
  } else if (image.format() == QImage::Format_Mono) {
    painter.drawImage(place, ShrinkKeepingBlack(image, part, reduced));
  } else {
    const QImage whole = part == image.rect() ? image : image.copy(part);
    painter.drawImage(place, whole.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  painter.restore();
}

}  // namespace vorn
