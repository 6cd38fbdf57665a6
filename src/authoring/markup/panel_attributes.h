// The attributes with which a FILE or FRAME tag asks for a control panel.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/result.h"
#include "reader/document/panel_settings.h"

namespace vorn::authoring {

// The tag's new attributes, as RewriteTagAttributes takes them: of the panel's, those that make the wanted settings
// out of the inherited ones.
Result<std::string> WritePanelAttributes(const TagRecord& tag, const reader::PanelSettings& wanted,
                                         const reader::PanelSettings& inherited);

// What a field of the panel editor holds: 0 for a text that is no unsigned number, an error for one that no tag holds.
Result<int> ReadPanelNumber(std::string_view text);

}  // namespace vorn::authoring
