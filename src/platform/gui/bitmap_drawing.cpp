#include "platform/gui/bitmap_drawing.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include <QPaintEngine>
#include <QPainter>

namespace vorn {
namespace {

// The first of `count` source pixels that falls on the given one of `size`.
int FirstFallingOn(int pixel, int size, int count) {
  return static_cast<int>((int64_t{pixel} * count + size - 1) / size);
}

// ink |= row ^ flip, a vector register at a time.
void AddInk(std::span<uchar> ink, const uchar* row, uchar flip) {
  using Block = uchar __attribute__((vector_size(16)));
  uchar* const sum = ink.data();
  const size_t size = ink.size();
  size_t i = 0;
  for (; i + sizeof(Block) <= size; i += sizeof(Block)) {
    Block have;
    Block more;
    std::memcpy(&have, sum + i, sizeof have);
    std::memcpy(&more, row + i, sizeof more);
    have |= more ^ flip;
    std::memcpy(sum + i, &have, sizeof have);
  }
  for (; i < size; ++i) sum[i] |= row[i] ^ flip;
}

// The bits of a row that fall on one pixel of the result: one masked word, unless they are more than that holds.
class BitSpan {
 public:
  static constexpr int kWordBytes = sizeof(uint64_t);

  BitSpan(int begin, int end) : first_(begin / 8), last_((end - 1) / 8), lastMask_(0xFF00 >> ((end - 1) % 8 + 1)) {
    uchar masks[kWordBytes] = {};
    for (int i = 0; i < kWordBytes && first_ + i <= last_; ++i) masks[i] = MaskOf(first_ + i);
    masks[0] &= 0xFF >> begin % 8;
    std::memcpy(&wordMask_, masks, kWordBytes);
  }

  // The row must go on for a word beyond the span.
  bool AnySet(const uchar* row) const {
    uint64_t bits = 0;
    std::memcpy(&bits, row + first_, kWordBytes);
    bits &= wordMask_;
    for (int i = first_ + kWordBytes; i <= last_; ++i) bits |= row[i] & MaskOf(i);
    return bits != 0;
  }

 private:
  uchar MaskOf(int byte) const { return byte == last_ ? lastMask_ : 0xFF; }

  int first_;
  int last_;
  uchar lastMask_;
  uint64_t wordMask_ = 0;
};

// Sets one bit for each span that holds ink.
void PackSpans(std::span<const BitSpan> spans, const uchar* ink, uchar* out) {
  for (size_t x = 0; x < spans.size(); x += 8) {
    const size_t count = std::min<size_t>(8, spans.size() - x);
    unsigned byte = 0;
    for (const BitSpan& span : spans.subspan(x, count)) byte = byte << 1 | (span.AnySet(ink) ? 1 : 0);
    *out++ = byte << (8 - count);
  }
}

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

  const size_t inkBytes = source.right() / 8 - firstByte + 1;
  std::vector<uchar> ink(inkBytes + BitSpan::kWordBytes);
  for (int y = 0, row = 0; y < size.height(); ++y) {
    std::ranges::fill(ink, 0);
    for (const int end = FirstFallingOn(y + 1, size.height(), source.height()); row < end; ++row) {
      AddInk({ink.data(), inkBytes}, image.constScanLine(source.top() + row) + firstByte, inkIsZero ? 0xFF : 0);
    }
    PackSpans(spans, ink.data(), result.scanLine(y));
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
