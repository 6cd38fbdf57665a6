// Where the control panel stands and how its buttons are sized, and the attributes that say so.
#pragma once

#include <string_view>

#include "lib/markup/tag_record.h"
#include "platform/dos/prompter.h"

namespace vorn::reader {

// Numbered as the commands of the Panel menu.
enum class PanelSide { Top = 1828, Left = 1829, Right = 1830, Bottom = 1831 };

constexpr bool IsHorizontal(PanelSide side) { return side == PanelSide::Top || side == PanelSide::Bottom; }

struct PanelSettings {
  bool hidden = false;
  int xOffset = 0;
  int yOffset = 0;
  int width = 42;  // Of a button.
  int height = 38;
  int horizontalGap = 0;
  int verticalGap = 0;
  int depth = 1;  // Buttons in a row.
  PanelSide location = PanelSide::Right;
  bool operator==(const PanelSettings&) const = default;
};

constexpr PanelSettings kDefaultPanel;
constexpr int kGreatestDepth = 20;

// The depth that LOC gives without a valid DEPTH: one row along the top or bottom, one column at a side.
constexpr int DefaultDepth(PanelSide side) { return IsHorizontal(side) ? 11 : 1; }

// The settings that a FILE or FRAME tag makes of the inherited ones. An invalid DEPTH is reported.
PanelSettings ReadPanelAttributes(const TagRecord& tag, PanelSettings inherited, Prompter& boxes);

}  // namespace vorn::reader
