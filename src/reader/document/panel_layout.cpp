/*
 * Splits the client area between text and panel and gives every shown button a rectangle.
 * LayoutPanel first settles how many buttons stand in a row, derives the panel's size from that,
 * then moves the edge that text and panel share. The place count of PanelState drives both size
 * and positions, so hidden buttons take room when the panel is not moveable.
 */
#include "reader/document/panel_layout.h"

namespace vorn::reader {
namespace {

// Needs `each` to be at least 1: 11 buttons at 4 each give (11 + 3) / 4 = 3.
int DivideRoundingUp(int count, int each) { return (count + each - 1) / each; }

// The length of a row or column of buttons, with its margins.
int Extent(int buttons, int size, int gap, int margins) { return buttons * size + (buttons - 1) * gap + margins; }

// The last button needs no gap after it, so one size comes off the room and one button is added
// back: 300 pixels for buttons of 38 give 262 / 38 + 1 = 7. The result is at least 1, so callers
// can divide by it.
int CountFitting(int room, int size, int gap, int offset) {
  return std::max(1, (room - offset - size) / std::max(1, size + gap) + 1);
}

// The depth asked for, changed as far as it takes to keep the buttons within the window.
int EffectiveDepth(const PanelState& state, Size client) {
  const PanelSettings& p = state.currentPanel;
  const int depth = std::max(1, p.depth);
  if (IsHorizontal(p.location)) {
    const bool fits = Extent(depth, p.width, p.horizontalGap, p.xOffset) <= client.width;
    return std::min(state.PanelButtonCount(),
                    fits ? depth : CountFitting(client.width, p.width, p.horizontalGap, p.xOffset));
  }
  if (Extent(state.panelButtons.count, p.height, p.verticalGap, p.yOffset) <= client.height) return depth;
  // A side panel too tall for the window gets more columns: 11 places with 7 to a column make 2.
  return DivideRoundingUp(state.PanelButtonCount(), CountFitting(client.height, p.height, p.verticalGap, p.yOffset));
}

void PlaceButtons(const PanelState& state, int depth, PanelLayout& layout) {
  const PanelSettings& p = state.currentPanel;
  // A row starts one pixel inside the left margin, as the panels that documents were laid out for did.
  const int left = p.xOffset - 1;
  int place = 0;
  for (int slot = 0; slot < ButtonSet::kSlots; ++slot) {
    const bool shown = state.panelButtons.slots[slot].shown;
    if (shown) {
      layout.buttons[slot] = Rect::At(left + place % depth * (p.width + p.horizontalGap),
                                      p.yOffset + place / depth * (p.height + p.verticalGap), p.width, p.height);
    }
    // Without this step for hidden slots, the later buttons of a fixed panel would close up. At
    // depth 2, place 3 is the second column of the second row.
    if (shown || !state.panelMoveable) ++place;
  }
}

}  // namespace

PanelLayout LayoutPanel(const PanelState& state, Size client) {
  const PanelSettings& p = state.currentPanel;
  const Rect whole = Rect::At(0, 0, client.width, client.height);
  // Leaving here with no places also keeps the depth at 1 or more, which the divisions below rely
  // on.
  if (p.hidden || state.PanelButtonCount() == 0) return {.text = whole};

  const int depth = EffectiveDepth(state, client);
  const int rows = DivideRoundingUp(state.PanelButtonCount(), depth);
  const int height = std::clamp(Extent(rows, p.height, p.verticalGap, 2 * p.yOffset), 0, client.height);
  const int width = std::clamp(Extent(depth, p.width, p.horizontalGap, 2 * p.xOffset), 0, client.width);

  PanelLayout layout{.text = whole, .panel = whole};
  switch (p.location) {
    case PanelSide::Top: layout.panel.bottom = layout.text.top = height; break;
    case PanelSide::Bottom: layout.panel.top = layout.text.bottom = client.height - height; break;
    case PanelSide::Left: layout.panel.right = layout.text.left = width; break;
    case PanelSide::Right: layout.panel.left = layout.text.right = client.width - width; break;
  }
  PlaceButtons(state, depth, layout);
  return layout;
}

}  // namespace vorn::reader
