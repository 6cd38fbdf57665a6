// The control panel editor: where the panel of the document or of the current frame stands, and its measures.
#pragma once

#include "authoring/dialogs/dialog_context.h"

namespace vorn::authoring {

// Cancel writes nothing, but leaves the side and the hiding that were clicked in force until the tags are read anew.
void EditPanel(QWidget* owner, const DialogContext& context, TagLevel level);

}  // namespace vorn::authoring
