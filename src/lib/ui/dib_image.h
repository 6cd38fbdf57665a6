// Turning our bitmaps into Qt's images and back, and drawing them.
#pragma once

#include <QImage>
#include <QRect>

#include "lib/picture/packed_dib.h"
#include "lib/picture/page_bitmap.h"
#include "platform/dos/prompter.h"
#include "platform/gui/bitmap_drawing.h"

namespace vorn {

// A copy that can be drawn; convert once and keep it. A 1-bit picture stays Format_Mono. Null without pixels.
QImage BitmapFromDib(const PackedDib& dib);
// The way back, with 24 bits per pixel.
PackedDib DibFromBitmap(const QImage& image);

// No copy: the image shows the page's own rows, also those decoded later, and must not outlive them.
QImage ViewOfPage(const PageBitmap& page);

// At natural size into the area, from the picture's column `source.x()` and its row `source.y()` counted from the
// bottom. With `scaleToWindow` the whole picture is stretched over the area instead, which is then the client area.
// Without a picture the area is filled with white.
void PaintDib(QPainter& painter, const QRect& area, const QImage& picture, bool scaleToWindow, QPoint source = {});

// The source is counted from the top. Without a picture a box says so, and the target is filled with white.
void StretchDib(Prompter& boxes, QPainter& painter, const QRect& target, const QImage& picture, const QRect& source,
                Blend blend = Blend::Copy);

}  // namespace vorn
