// Shows what is wrong with one metafile, without burying the user in boxes.
#pragma once

#include <string_view>

#include "lib/host.h"

namespace vorn::cgm {

// Any file of unknown kind is taken for a metafile, and may hold a fault every few bytes. Only the first are shown.
class FaultBoxes {
 public:
  static constexpr int kMostBoxes = 10;

  explicit FaultBoxes(Host& host) : host_(host) {}

  template <typename... Arguments>
  Answer ShowCodedMessage(std::string_view code, const Arguments&... arguments) {
    return TakeTurn() ? host_.ShowCodedMessage(code, arguments...) : Answer::Ok;
  }
  template <typename... Arguments>
  Answer AskCodedMessage(std::string_view code, const Arguments&... arguments) {
    return TakeTurn() ? host_.AskCodedMessage(code, arguments...) : Answer::Ok;
  }
  void Tell(std::string_view text, std::string_view caption) {
    if (TakeTurn()) host_.Boxes().Tell(text, caption);
  }

 private:
  bool TakeTurn() {
    if (shown_ == kMostBoxes) return false;
    ++shown_;
    return true;
  }

  Host& host_;
  int shown_ = 0;
};

}  // namespace vorn::cgm
