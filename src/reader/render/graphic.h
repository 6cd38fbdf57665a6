// The GRAPHIC element, which places a picture and its hot spots in a frame.
#pragma once

#include "reader/render/picture_cache.h"
#include "reader/render/text_layout.h"
#include "reader/user/responses.h"

namespace vorn::reader {

struct GraphicContext {
  Host& host;
  const Responses& responses;
  PictureCache& pictures;
  HotSpotList& hotSpots;
  QPainter& painter;
  const LayoutTarget& target;
  double scale = 1;  // Of every picture; above 1 on a printer.
};

// Draws the picture and moves the layout to the line under it; false when there is nothing to draw.
bool DrawGraphic(const GraphicContext& context, const TagRecord& tag, LayoutState& layout);

}  // namespace vorn::reader
