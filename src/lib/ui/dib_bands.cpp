#include "lib/ui/dib_bands.h"

#include <new>
#include <vector>

#include "lib/ui/dib_image.h"
#include "lib/ui/qt_geometry.h"

namespace vorn {
namespace {

// What a tile may take: its pixels as the file has them and as the screen has them.
constexpr double kTileBytes = 16 << 20;
constexpr int kScreenBytesPerPixel = 4;

// A piece of one side: target pixels [target, targetEnd) show source pixels [source, sourceEnd).
struct Piece {
  int target;
  int targetEnd;
  int source;
  int sourceEnd;
};

int64_t DivideUp(int64_t a, int64_t b) { return (a + b - 1) / b; }

// One side of the picture as it is stretched, between the target's pixels `from` and `to`, in pieces of about `step`
// source pixels. The pieces begin at whole pixels of both, and where the picture shrinks no two of them share a target
// pixel, so that each target pixel is made of all its source pixels at once.
std::vector<Piece> Pieces(int target, int targetLength, int source, int sourceLength, int from, int to, int step) {
  std::vector<Piece> pieces;
  if (sourceLength >= targetLength) {
    const auto sourceOf = [&](int t) {
      return source + static_cast<int>(DivideUp(int64_t{t - target} * sourceLength, targetLength));
    };
    const int targetStep = static_cast<int>(std::max<int64_t>(1, int64_t{step} * targetLength / sourceLength));
    for (int t = from; t < to; t += targetStep) {
      const int end = std::min(t + targetStep, to);
      pieces.push_back({t, end, sourceOf(t), sourceOf(end)});
    }
  } else {
    const auto targetOf = [&](int s) {
      return target + static_cast<int>(DivideUp(int64_t{s - source} * targetLength, sourceLength));
    };
    const int first = source + static_cast<int>(int64_t{from - target} * sourceLength / targetLength);
    const int last = source + static_cast<int>(DivideUp(int64_t{to - target} * sourceLength, targetLength));
    for (int s = first; s < last; s += step) {
      const int end = std::min(s + step, last);
      pieces.push_back({targetOf(s), targetOf(end), s, end});
    }
  }
  return pieces;
}

// How many source rows and columns a tile spans. A tile is as wide as the clip as long as one row of target pixels of
// that width fits into it; only a picture that shrinks very much is cut into columns too.
QSize TileSize(const QRect& target, const QRect& source, const QRect& clip, int bitsPerPixel) {
  const double mostPixels = kTileBytes / (bitsPerPixel / 8.0 + kScreenBytesPerPixel);
  const int rowsPerRow = static_cast<int>(DivideUp(source.height(), target.height()));
  const double clipColumns = static_cast<double>(clip.width()) * source.width() / target.width() + 1;
  const int rows = static_cast<int>(mostPixels / clipColumns);
  if (rows >= rowsPerRow) return {static_cast<int>(clipColumns) + 1, rows};
  return {std::max(1, static_cast<int>(mostPixels / rowsPerRow)), rowsPerRow};
}

}  // namespace

std::optional<BandFailure> DrawDibBands(QPainter& painter, const QRect& target, const BitmapBands& bands,
                                        const QRect& source, const QRect& clip) {
  const QRect shown = clip & target;
  if (shown.isEmpty() || source.isEmpty()) return std::nullopt;
  const QSize tile = TileSize(target, source, shown, bands.Header().header.bitsPerPixel);
  const std::vector<Piece> rows = Pieces(target.top(), target.height(), source.top(), source.height(), shown.top(),
                                         shown.bottom() + 1, tile.height());
  const std::vector<Piece> columns = Pieces(target.left(), target.width(), source.left(), source.width(), shown.left(),
                                            shown.right() + 1, tile.width());
  for (const Piece& row : rows) {
    for (const Piece& column : columns) {
      const Rect part{column.source, row.source, column.sourceEnd, row.sourceEnd};
      if (part.IsEmpty()) continue;
      try {
        const Result<PackedDib> pixels = bands.Read(part);
        if (!pixels) return BandFailure::Unread;
        const QImage image = BitmapFromDib(*pixels);
        if (image.isNull()) return BandFailure::NoMemory;
        const QPoint read = ToQt(bands.Aligned(part)).topLeft();
        DrawBitmap(painter, ToQt(Rect{column.target, row.target, column.targetEnd, row.targetEnd}), image,
                   ToQt(part).translated(-read));
      } catch (const std::bad_alloc&) {
        return BandFailure::NoMemory;
      }
    }
  }
  return std::nullopt;
}

}  // namespace vorn
