/*
 * Pointer shapes lie on Qt's stack of override cursors, so these objects must end in the reverse
 * order of their making.
 */
#include "platform/gui/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace vorn {

PointerShape::PointerShape(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }

PointerShape::~PointerShape() { QGuiApplication::restoreOverrideCursor(); }

HourglassPause::HourglassPause() {
  // Hourglasses nest, so the loop stops only at another shape or an empty stack.
  for (; QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor; ++paused_) {
    QGuiApplication::restoreOverrideCursor();
  }
}

HourglassPause::~HourglassPause() {
  for (; paused_ > 0; --paused_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void MoveMouseCursor(int dx, int dy) { QCursor::setPos(QCursor::pos() + QPoint(dx, dy)); }

}  // namespace vorn
