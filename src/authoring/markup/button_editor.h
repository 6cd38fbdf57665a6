// The button editor without its window: a set of buttons and the changes that can be made to it.
#pragma once

#include <optional>

#include "reader/document/panel_buttons.h"

namespace vorn::authoring {

// Slots count from 0.
class ButtonEditor {
 public:
  explicit ButtonEditor(reader::ButtonSet buttons) : buttons_(std::move(buttons)) {}

  const reader::ButtonSet& Buttons() const { return buttons_; }
  int Count() const { return buttons_.count; }
  bool Changed() const { return changed_; }
  // The first slot in use that has no label.
  std::optional<int> FirstIncompleteButton() const;

  // False, and the slot stays as it is, when the button has no label.
  bool Modify(int slot, const reader::ButtonRecord& button);
  void Copy(const reader::ButtonRecord& button) { copied_ = button; }
  // The later buttons move down.
  void Remove(int slot);
  // Makes room at the slot for the copied button, which can be pasted once, or else for an empty one. False when all
  // slots are in use.
  bool Paste(int slot);
  void ReplaceAll(const reader::ButtonSet& buttons);

 private:
  reader::ButtonSet buttons_;
  std::optional<reader::ButtonRecord> copied_;
  bool changed_ = false;
};

}  // namespace vorn::authoring
