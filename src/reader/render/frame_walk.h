// One pass over a frame's markup: it lays out the text, runs the instructions that act at paint time, and builds the
// list of hot spots.
#pragma once

#include <map>
#include <string>

#include "reader/document/viewing.h"
#include "reader/render/element_styles.h"

namespace vorn::reader {

class FrameWalk {
 public:
  struct Services {
    Host& host;
    const Viewing& viewing;
    const Responses& responses;
    Instructions& instructions;
    FontCache& fonts;
    PaintMemory& memory;
  };

  FrameWalk(const Services& services, QPainter& painter, const PaintRequest& request, const PageMetrics& page = {});

  PaintResult Run();

 private:
  enum class Step { GoOn, FrameEnd, WindowFull };

  Step TakeNextItem();
  Step TakeStartTag(const TagRecord& tag);
  Step TakeEndTag(std::string_view name);
  void TakeInstruction(const TagRecord& instruction);
  void StartElement(const TagRecord& tag);
  void DrawLeadIn(const TagRecord& tag) { LayoutText(styles_.LeadIn(tag)); }
  void TakeGraphic(const TagRecord& tag);
  void Assign(const Assignment& assignment);
  Step SkipElement(std::string_view name, bool stopAtEndTag = false);
  bool LayoutText(std::string_view text);
  bool IsPrinting() const { return request_.target.turnPage != nullptr; }
  int ShownBaseline() { return layout_.State().baselineY - request_.target.scrollPosition; }

  Services services_;
  PaintMemory& memory_;
  QPainter& painter_;
  const PaintRequest& request_;
  PageMetrics page_;
  // Held, because a box that opens during the walk lets the program move on.
  ShownText shown_;
  std::shared_ptr<const StyleSheet> sheet_;
  MarkupScanner scanner_;
  TextLayout layout_;
  ElementStyles styles_;
  std::map<std::string, std::string> valuesBefore_;  // Of the variables assigned so far, by upper-case name.
  std::set<std::string> repainting_;                 // Those assigned with REPAINT.
  PaintResult result_;
};

}  // namespace vorn::reader
