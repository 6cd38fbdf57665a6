// The boxes that the authoring tools have in common.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/prompter.h"
#include "platform/dos/result.h"
#include "platform/gui/clipboard.h"

namespace vorn::authoring {

inline void ShowNote(Prompter& boxes, std::string_view text) { boxes.Tell(text, "NOTE"); }
inline void ShowWarning(Prompter& boxes, std::string_view text) { boxes.Tell(text, "Warning", Icon::Stop); }

// After a paste: a lost sign or unit is easily overlooked.
inline void NoteLostCharacters(Prompter& boxes) {
  if (!ClipboardHoldsForeignCharacters()) return;
  ShowNote(boxes, "The text has characters that a document cannot hold.\nEach was pasted as '?'.");
}

// Reports a failure with its reason.
inline bool Succeeded(Prompter& boxes, const Status& status, const std::string& failure) {
  if (!status) ShowWarning(boxes, failure + ":\n" + status.Failure().message);
  return static_cast<bool>(status);
}

}  // namespace vorn::authoring
