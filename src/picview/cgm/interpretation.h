// All that the handlers of the elements work on while one metafile is drawn.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/host.h"
#include "picview/cgm/cgm_interpreter.h"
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

// A trace stops growing there, whatever the metafile holds.
constexpr size_t kLongestTrace = size_t{1} << 20;

// Of a longer text or name, no more is kept.
constexpr size_t kLongestString = 99;

struct Interpretation {
  void ReportUnknown(ElementClass elementClass, int id) {
    boxes.ShowCodedMessage("C0010", static_cast<int>(elementClass), id);
  }
  // Lets the program take what waits for it at least every tenth of a second. False once the picture is not wanted any
  // more, which also stops the reading.
  bool KeepGoing() {
    if (!pulse.takeWaitingEvents || std::chrono::steady_clock::now() < nextPulse) return !stopRequest;
    stopRequest = stopRequest || !pulse.takeWaitingEvents();
    nextPulse = std::chrono::steady_clock::now() + pulse.interval;
    return !stopRequest;
  }
  // Circles, closed circular arcs and outlined rectangles hide what lies behind them even without a fill colour.
  DibColor InsideColour() const { return fillColour.value_or(kDibWhite); }

  Host& host;
  CgmState& state;
  Surface& surface;
  bool noStrokeText = false;
  const CgmPulse& pulse;

  FaultBoxes boxes{host};
  Encoding encoding;
  std::vector<std::string> fontList;
  std::optional<DibColor> fillColour;
  std::optional<Font> stringFont;
  std::optional<QPointF> textEnd;    // Where appended text goes on.
  std::optional<std::string> trace;  // None when no trace file is wanted.
  std::chrono::steady_clock::time_point nextPulse = std::chrono::steady_clock::now() + pulse.interval;
  int nesting = 0;
  bool stopRequest = false;
};

}  // namespace vorn::cgm
