// Driving widgets and modal dialogs in tests. The windows are off screen.
#pragma once

#include <functional>
#include <stdexcept>

#include <QAbstractButton>
#include <QWidget>

namespace vorn::test {

// Runs `drive` on the next modal dialog, inside its event loop; call this before the code that opens it. A dialog
// that is still open afterwards is cancelled. For a dialog that this one opens, call it again from within `drive`.
void WhenDialogOpens(std::function<void(QWidget& dialog)> drive);

// Runs posted work until there is none.
void Settle();

// The control with that number.
template <typename Widget>
Widget& Control(const QWidget& dialog, int id) {
  auto* control = dynamic_cast<Widget*>(dialog.findChild<QWidget*>(QString::number(id)));
  if (!control) throw std::runtime_error("no such control: " + std::to_string(id));
  return *control;
}

inline void Press(const QWidget& dialog, int id) { Control<QAbstractButton>(dialog, id).click(); }

}  // namespace vorn::test
