// Returns a station that was left alone to its top-level frame.
#pragma once

#include <functional>

#include <QTimer>

#include "reader/window/reader_state.h"

namespace vorn::reader {

class KioskTimer {
 public:
  // The return waits while `mayMove` is false.
  KioskTimer(ReaderState& state, std::function<bool()> mayMove);

  // Every paint of the frame starts the count again.
  void Restart() { idleSeconds_ = 0; }
  // Five seconds have passed.
  void Tick();

 private:
  ReaderState& state_;
  std::function<bool()> mayMove_;
  int kioskTimeLimit_;
  int idleSeconds_ = 0;
  QTimer timer_;
};

}  // namespace vorn::reader
