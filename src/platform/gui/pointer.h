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

void MoveMouseCursor(int dx, int dy);

}  // namespace vorn
