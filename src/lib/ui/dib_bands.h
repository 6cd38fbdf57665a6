// Drawing a bitmap that stays in its file: a tile at a time, each read only where it is drawn.
#pragma once

#include <optional>

#include <QPainter>
#include <QRect>

#include "lib/picture/bitmap_bands.h"

namespace vorn {

enum class BandFailure {
  NoMemory,  // Not even the smallest tile could be had.
  Unread,    // The file gave an error.
};

// Stretches the part `source` of the picture onto `target`, but draws and reads only what falls into `clip`. At natural
// size, with the two the same, that is the clip's own pixels. A shrunken 1-bit picture keeps every black pixel, as a
// picture in memory does. Stops at a failure.
std::optional<BandFailure> DrawDibBands(QPainter& painter, const QRect& target, const BitmapBands& bands,
                                        const QRect& source, const QRect& clip);

}  // namespace vorn
