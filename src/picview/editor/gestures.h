// Entering and changing the shape of a hot spot with the mouse. These go from click to click, with no button held.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "lib/picture/picture_hot_spot.h"
#include "platform/gui/canvas.h"

namespace vorn::picview {

struct GestureSite {
  // The visible part of the picture, in the display coordinates that all points here have.
  Rect view;
  // Gets the shape's points at the end; none when the gesture was given up.
  std::function<void(std::span<const Point>)> done;
};

// Each left click adds a point. The right button ends it, as does a click beyond the last point that fits.
std::unique_ptr<Drag> EnterPolygon(GestureSite site, Point first);

// The first corner stays and the other follows the pointer within the view. Left takes it, right gives it up.
std::unique_ptr<Drag> ResizeRectangle(GestureSite site, const PictureHotSpot& spot);

// A rectangle or polygon follows the pointer's way from `grip`. Left puts it down, right gives it up.
std::unique_ptr<Drag> MoveShape(GestureSite site, const PictureHotSpot& spot, Point grip);

// A left click gives the nearest vertex the handle, one on the handle picks the vertex up, and the next puts it down.
// The right button puts a carried vertex back, or else ends it.
std::unique_ptr<Drag> EditPolygonVertices(GestureSite site, const PictureHotSpot& spot);

}  // namespace vorn::picview
