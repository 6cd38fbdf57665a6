// The mouse pointer: its shape while the program is busy, and moving it.
#pragma once

#include <Qt>

namespace vorn {

// Gives the pointer a shape over all windows while it lives.
class PointerShape {
 public:
  explicit PointerShape(Qt::CursorShape shape);
  PointerShape(const PointerShape&) = delete;
  ~PointerShape();
};

class Hourglass : public PointerShape {
 public:
  Hourglass() : PointerShape(Qt::WaitCursor) {}
};

// Takes an hourglass away while a box or dialog waits for the user.
class HourglassPause {
 public:
  HourglassPause();
  HourglassPause(const HourglassPause&) = delete;
  ~HourglassPause();

 private:
  int paused_ = 0;
};

// Gathers the small steps of a touchpad into the notches of a wheel.
class WheelNotches {
 public:
  // Takes a wheel event's angle; upwards is positive.
  int Take(int angle) {
    constexpr int kNotch = 120;
    const int turned = rest_ + angle;
    rest_ = turned % kNotch;
    return turned / kNotch;
  }

 private:
  int rest_ = 0;
};

void MoveMouseCursor(int dx, int dy);

}  // namespace vorn
