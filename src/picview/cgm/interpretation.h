// All that the handlers of the elements work on while one metafile is drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/host.h"
#include "picview/cgm/cgm_state.h"
#include "picview/cgm/fault_boxes.h"
#include "picview/cgm/parameter_reader.h"
#include "picview/cgm/surface.h"

namespace vorn::cgm {

enum class ElementClass {
  Delimiter,
  MetafileDescriptor,
  PictureDescriptor,
  Control,
  Primitive,
  Attribute,
  Escape,
  External,
};

// Of a longer text or name, no more is kept.
constexpr size_t kLongestString = 99;

struct Interpretation {
  void ReportUnknown(ElementClass elementClass, int id) {
    boxes.ShowCodedMessage("C0010", static_cast<int>(elementClass), id);
  }
  // Circles, closed circular arcs and outlined rectangles hide what lies behind them even without a fill colour.
  DibColor InsideColour() const { return fillColour.value_or(kDibWhite); }

  Host& host;
  CgmState& state;
  Surface& surface;
  bool noStrokeText = false;

  FaultBoxes boxes{host};
  Encoding encoding;
  std::vector<std::string> fontList;
  std::optional<DibColor> fillColour;
  std::optional<Font> stringFont;
  std::optional<QPointF> textEnd;    // Where appended text goes on.
  std::optional<std::string> trace;  // None when no trace file is wanted.
  int nesting = 0;
  bool stopRequest = false;
};

}  // namespace vorn::cgm
