// The button editor: the control panel's buttons for the document or for the current frame.
#pragma once

#include "authoring/dialogs/dialog_context.h"

namespace vorn::authoring {

// The panel shows the level's buttons, with every change, while the dialog is open.
void EditButtons(QWidget* owner, const DialogContext& context, TagLevel level);

}  // namespace vorn::authoring
