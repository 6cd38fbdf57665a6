/*
 * Holds pointers to styles that the sheet hands out, so the sheet must not change while elements
 * are open.
 */
#include "reader/render/style_stack.h"

namespace vorn::reader {

StyleStack::Push StyleStack::PushStyleByName(std::string_view element) {
  const StyleRecord* style = sheet_.SelectStyle(element, CurrentStyle());
  if (!style) return Push::NoStyle;
  if (open_.size() == kDeepest) return Push::Full;
  open_.push_back(style);
  return Push::Done;
}

void StyleStack::PopStyle() {
  if (!open_.empty()) open_.pop_back();
}

bool StyleStack::PopStylesTo(std::string_view element, const std::function<void(const StyleRecord&)>& ending) {
  // Stops before depth 1, which spares the outermost. With A, B, C open, ending B ends C first,
  // then B.
  for (size_t depth = open_.size(); depth > 1; --depth) {
    if (open_[depth - 1]->name != element) continue;
    for (; open_.size() >= depth; open_.pop_back()) {
      if (ending) ending(*open_.back());
    }
    return true;
  }
  return false;
}

}  // namespace vorn::reader
