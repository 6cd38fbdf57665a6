// The styles of the elements that are open while a frame is walked.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "lib/markup/style_sheet.h"

namespace vorn::reader {

class StyleStack {
 public:
  static constexpr size_t kDeepest = 16;

  // `outside` is the current style while the stack is empty. Both arguments must outlive the stack.
  StyleStack(const StyleSheet& sheet, const StyleRecord& outside) : sheet_(sheet), outside_(outside) {}

  const StyleRecord& CurrentStyle() const { return open_.empty() ? outside_ : *open_.back(); }
  int Depth() const { return static_cast<int>(open_.size()); }

  enum class Push { Done, NoStyle, Full };
  // Looks the element up under the current style.
  Push PushStyleByName(std::string_view element);
  void PopStyle();
  // Ends the innermost element of that name and all within it, calling `ending` for each. The outermost never ends.
  bool PopStylesTo(std::string_view element, const std::function<void(const StyleRecord&)>& ending = {});
  void ResetStyleStack() { open_.clear(); }

 private:
  const StyleSheet& sheet_;
  const StyleRecord& outside_;
  std::vector<const StyleRecord*> open_;
};

}  // namespace vorn::reader
