// Writes tags and instructions so that the scanner reads back what was meant, or says why it could not.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/markup/tag_record.h"
#include "platform/dos/result.h"

namespace vorn::authoring {

// How each attribute is spelled.
struct AttributeForm {
  std::string_view lead;
  std::string_view equals;
  char quote;  // Gives way to the other one where a value needs that.
};

constexpr AttributeForm kOnOwnLine = {"\r\n ", "=", '\''};
constexpr AttributeForm kOnOneLine = {" ", "=", '\''};
constexpr AttributeForm kDoubleQuoted = {" ", "=", '"'};
constexpr AttributeForm kSpacedOut = {" ", " = ", '"'};

// Names are written in the case in which they are given. The error is fit for a box.
Result<std::string> WriteAttributes(std::span<const AttributeSlot> attributes, const AttributeForm& form);

// The opening, such as "<p" or "<?display", the attributes and ">".
Result<std::string> WriteTag(std::string_view opening, std::span<const AttributeSlot> attributes,
                             const AttributeForm& form);

bool IsName(std::string_view text);

// What a dialog makes of one attribute of a tag.
struct AttributeChange {
  std::string_view name;
  std::optional<std::string> value;  // None removes it.
  bool added = true;                 // Also written when the tag lacks it.
};

// Attributes keep their places. Those that are new follow, in the order of the changes.
std::vector<AttributeSlot> ChangeAttributes(const TagRecord& tag, std::span<const AttributeChange> changes);

// With its attributes from the last to the first. Of a repeated one only the last stays, as it is the one that counts.
TagRecord Reversed(const TagRecord& tag);

}  // namespace vorn::authoring
