/*
 * Looks up attributes of a parsed tag and returns views into it, so the tag has to outlive them.
 */
#include "lib/markup/tag_record.h"

#include "platform/dos/ascii.h"

namespace vorn {

std::optional<std::string_view> TagRecord::GetAttributeValue(std::string_view attribute) const {
  for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
    if (EqualNoCase(slot->name, attribute)) return slot->value;
  }
  return std::nullopt;
}

std::optional<std::string_view> GetFrameTitle(const TagRecord& tag) {
  const std::optional<std::string_view> title = tag.GetAttributeValue("TITLE");
  // A TITLE that is present but empty still wins over the LABEL.
  return title ? title : tag.GetAttributeValue("LABEL");
}

}  // namespace vorn
