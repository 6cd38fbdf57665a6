// Dividing the main window between the frame text and the control panel, and placing the buttons.
#pragma once

#include <array>

#include "lib/geometry.h"
#include "reader/document/panel_state.h"

namespace vorn::reader {

struct PanelLayout {
  Rect text;
  Rect panel;
  std::array<Rect, ButtonSet::kSlots> buttons;  // Within the panel; empty for a slot that is not shown.
};

PanelLayout LayoutPanel(const PanelState& state, Size client);

}  // namespace vorn::reader
