// The one instruction that those who only scan a frame must obey.
#pragma once

#include "lib/markup/markup_scanner.h"

namespace vorn {

// Passes over any other instruction, and over a malformed SET, which is reported when the frame is composed.
inline void ApplySet(const TagRecord& instruction, MarkupScanner& scanner) {
  if (instruction.name != "SET" || instruction.slots.empty()) return;
  const AttributeSlot& first = instruction.slots.front();
  if (first.name == "MARKUPST" && !first.value.empty()) scanner.SetMarkupStartChar(first.value.front());
}

}  // namespace vorn
