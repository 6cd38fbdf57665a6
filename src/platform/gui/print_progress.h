// The dialog that stands over a window while it prints, and offers to stop.
#pragma once

#include "platform/gui/dialog.h"

namespace vorn {

// Fill its Body(), add a button that calls reject(), then Open() it. The printing goes on beside it, while the owner
// takes no input.
class PrintProgress : public Dialog {
 public:
  using Dialog::Dialog;

  void Open();
  // Lets the dialog answer the user; false once it was cancelled.
  bool GoesOn();
};

}  // namespace vorn
