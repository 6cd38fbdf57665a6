// Dragging out a rectangle over a canvas.
#pragma once

#include <functional>
#include <optional>

#include "lib/geometry.h"
#include "platform/gui/canvas.h"

namespace vorn {

// Gets the normalised rectangle; a click without movement gives an empty one.
using RectDragged = std::function<void(const Rect&)>;

// With an inverted outline, until the left or right button is released. `start` is a point of the canvas; the result
// is in picture coordinates, which are the canvas's plus the scroll position.
void DragRubberBand(Canvas& canvas, Point start, Point scroll, RectDragged done);

// With a dotted blue outline, until the left button is released. The pointer counts only within `area`.
void TrackRectangle(Canvas& canvas, Point start, const Rect& area, RectDragged done);

// Neither draws anything for an empty rectangle.
void InvertRectFrame(QPainter& painter, const Rect& rect);
void DrawRectOutline(QPainter& painter, const Rect& rect);

}  // namespace vorn
