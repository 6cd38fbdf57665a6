// What a hot spot does when it is activated.
#pragma once

#include "reader/document/viewing.h"
#include "reader/render/hot_spot_list.h"
#include "reader/render/instructions.h"

namespace vorn::reader {

class HotSpotActions {
 public:
  HotSpotActions(Host& host, const Viewing& viewing, const Identity& identity, Instructions& instructions,
                 ActionClient& client)
      : host_(host), viewing_(viewing), identity_(identity), instructions_(instructions), client_(client) {}

  // Pass a copy: an action may well repaint the frame, which builds the list anew.
  void ActivateHotSpot(const HotSpotRecord& record);

 private:
  void PictureHotSpotAction(const PictureHotSpot& hotSpot);
  void RunActions(const HotSpotRecord& record);
  void FollowText(const std::string& text);
  void ShowPart(std::string_view option, std::string_view number);

  Host& host_;
  const Viewing& viewing_;
  const Identity& identity_;
  Instructions& instructions_;
  ActionClient& client_;
};

}  // namespace vorn::reader
