// The BUTTON tags with which a document or a frame asks for its buttons.
#pragma once

#include <string_view>

#include "authoring/markup/text_edit.h"
#include "reader/document/panel_buttons.h"

namespace vorn::authoring {

// The part of a document's text whose BUTTON tags count for one level.
struct ButtonRange {
  size_t start = 0;
  size_t end = 0;
  size_t levelTag = 0;  // Where the FILE or FRAME tag opens.
};

// Replaces the range's BUTTON tags by one for each slot that departs from the inherited buttons. Whatever else stands
// between them is kept. The text is that of an open document, so it scans.
Result<TextEdit> WriteButtonTags(std::string_view text, const ButtonRange& range, const reader::ButtonSet& wanted,
                                 const reader::ButtonSet& inherited);

// For the slot, counted from 0.
Error IncompleteButton(int slot);

}  // namespace vorn::authoring
