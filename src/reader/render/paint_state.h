// What goes into a paint, what comes out of it, and what it leaves for the next.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "reader/render/instructions.h"
#include "reader/render/picture_cache.h"
#include "reader/render/text_layout.h"

namespace vorn::reader {

// The reader's choices that change how a frame looks.
struct ViewOptions {
  bool showTags = false;
  bool rulerShown = false;
  int expertLevel = 0;  // Any but 0 hides NOVICE elements.
};

struct PaintRequest {
  LayoutTarget target;
  ViewOptions options;
  bool noteMark = false;
  std::optional<Point> placeMarker;  // Its y counts from the top of the frame.
};

struct PaintResult {
  bool frameEndPainted = false;
  bool upArrowShown = false;
  bool downArrowShown = false;
  int lineHeight = 0;            // Of the font that was current at the end.
  std::optional<int> nextLineY;  // The top of the first line for which there was no room.
  std::optional<Query> query;    // To be asked now that the frame can be seen.
  bool repaint = false;          // An ASSIGN with REPAINT changed its variable.
};

// What every walk over a frame works with.
struct PaintMemory {
  EntityTable entities;
  PictureCache pictures;
  HotSpotList hotSpots;

  // An IF without its ENDIF, the last style and the top of the last column reach into the next paint.
  bool conditionFlag = true;
  StyleRecord currentStyle;
  int columnTopY = 0;

  // Of this showing of the frame.
  std::set<Query> answeredQueries;
};

}  // namespace vorn::reader
