// Painting the current frame, and what lasts from one paint to the next.
#pragma once

#include <set>
#include <string>

#include <QPainter>

#include "reader/document/viewing.h"
#include "reader/render/paint_state.h"

namespace vorn::reader {

class FramePainter {
 public:
  FramePainter(Host& host, const Viewing& viewing, const Responses& responses, Instructions& instructions,
               FontCache& fonts);

  // An error is reported once for each showing of the frame.
  PaintResult RenderFrame(QPainter& painter, const PaintRequest& request);
  // Asks the question that a paint left. Once answered, it is not asked again until the frame is shown anew.
  void AskQuery(const Query& query);

  HotSpotList& HotSpots() { return memory_.hotSpots; }

  // Lays the frame out on the pages of a printer, whose `turnPage` is set. Of the instructions only SET runs.
  void PrintText(QPainter& painter, const PaintRequest& request, int screenWidth);

 private:
  Host& host_;
  const Viewing& viewing_;
  const Responses& responses_;
  Instructions& instructions_;
  FontCache& fonts_;
  PaintMemory memory_;
  int showing_ = 0;
  std::set<std::string> reported_;
};

}  // namespace vorn::reader
