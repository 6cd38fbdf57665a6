/*
 * Keeps the buttons packed at the front of a fixed array while they are edited, and remembers that
 * a change was asked for.
 */
#include "authoring/markup/button_editor.h"

#include <algorithm>

namespace vorn::authoring {

using reader::ButtonRecord;
using reader::ButtonSet;

std::optional<int> ButtonEditor::FirstIncompleteButton() const {
  for (int slot = 0; slot < Count(); ++slot) {
    if (buttons_.slots[slot].label.empty()) return slot;
  }
  return std::nullopt;
}

bool ButtonEditor::Modify(int slot, const ButtonRecord& button) {
  changed_ = true;
  if (button.label.empty()) return false;
  buttons_.slots[slot] = button;
  return true;
}

void ButtonEditor::Remove(int slot) {
  changed_ = true;
  std::shift_left(buttons_.slots.begin() + slot, buttons_.slots.begin() + Count(), 1);
  // Cleared because WriteButtonTags also compares slots behind the count when more buttons are
  // inherited.
  buttons_.slots[--buttons_.count] = {};
}

bool ButtonEditor::Paste(int slot) {
  if (Count() == ButtonSet::kSlots) return false;
  changed_ = true;
  // Counted first, so that the shift reaches the new last slot: with 3 buttons, a paste at 1 moves
  // slots 1 and 2 to 2 and 3.
  ++buttons_.count;
  std::shift_right(buttons_.slots.begin() + slot, buttons_.slots.begin() + Count(), 1);
  buttons_.slots[slot] = std::exchange(copied_, std::nullopt).value_or(ButtonRecord{.shown = true});
  return true;
}

void ButtonEditor::ReplaceAll(const ButtonSet& buttons) {
  changed_ = true;
  buttons_ = buttons;
}

}  // namespace vorn::authoring
