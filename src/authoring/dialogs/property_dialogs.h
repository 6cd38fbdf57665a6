// The dialogs for the attributes of the current frame and of the document.
#pragma once

#include "authoring/dialogs/dialog_context.h"

namespace vorn::authoring {

// Both need an open document.
void EditFrameProperties(QWidget* owner, const DialogContext& context);
void EditFileProperties(QWidget* owner, const DialogContext& context);

}  // namespace vorn::authoring
