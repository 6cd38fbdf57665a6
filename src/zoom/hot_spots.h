// The hot spots of a picture file as they lie in the window: hitting them, and placing the Tab caret.
#pragma once

#include <optional>
#include <span>

#include "lib/picture/page_view.h"
#include "lib/picture/picture_hot_spot.h"

namespace vorn::zoom {

using HotSpots = std::span<const PictureHotSpot>;

// The first in the table that holds the window point, or null.
const PictureHotSpot* HitTestZoomHotSpot(HotSpots hotSpots, const PageView& shown, Point point);

struct HotSpotSelection {
  size_t index = 0;
  Point caret;
  bool operator==(const HotSpotSelection&) const = default;
};

// The first that is in sight, from `start` on and round the end of the table.
std::optional<HotSpotSelection> SelectNextZoomHotSpot(HotSpots hotSpots, const PageView& shown, const Rect& window,
                                                      size_t start);

}  // namespace vorn::zoom
