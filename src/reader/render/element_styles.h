// What the start and the end of a styled element do to the layout.
#pragma once

#include <string>

#include "lib/markup/tag_record.h"
#include "reader/render/paint_state.h"
#include "reader/render/style_stack.h"

namespace vorn::reader {

// The defaults are the screen's.
struct PageMetrics {
  int baseLeftMargin = 15;  // Added to a style's indents.
  int baseRightMargin = 15;
  double pictureScale = 1;
};

class ElementStyles {
 public:
  ElementStyles(const StyleSheet& sheet, PaintMemory& memory, FontCache& fonts, const PaintRequest& request,
                const PageMetrics& page, TextLayout& layout);

  const StyleRecord& CurrentStyle() const { return stack_.CurrentStyle(); }

  // Ends the current element when its style says that another of its name does so.
  void AutoClose(std::string_view element);
  StyleStack::Push StartElement(std::string_view element);
  void EndElementStyles(std::string_view element);

  // The current style's lead-in text, with the tag's values in place of attribute names in angle brackets.
  std::string LeadIn(const TagRecord& tag) const;

 private:
  void ResumeElement();
  void SelectStyleFont();
  void AddSpaceAfter(const StyleRecord& style);
  void KeepColumnWidth();
  int Enlarged(int pixels) const { return static_cast<int>(pixels * fonts_.FontSizeFactor()); }
  int ScaleUnits(int units) const { return request_.target.ScaleUnits(units); }

  StyleStack stack_;
  int& columnTopY_;
  FontCache& fonts_;
  const PaintRequest& request_;
  const PageMetrics& page_;
  TextLayout& layout_;
  LayoutState& state_;
};

}  // namespace vorn::reader
