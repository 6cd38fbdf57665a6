// The parser box, from which an author has a document checked by the SGML parser.
#pragma once

#include "authoring/dialogs/dialog_context.h"

namespace vorn::authoring {

void RunParserBox(QWidget* owner, const DialogContext& context);

}  // namespace vorn::authoring
