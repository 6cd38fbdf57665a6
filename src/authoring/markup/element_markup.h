// The markup that the tag editor and the illustration dialog write.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "authoring/markup/text_edit.h"
#include "lib/markup/tag_record.h"
#include "platform/dos/result.h"

namespace vorn::authoring {

struct TagForm {
  static constexpr size_t kRows = 3;

  std::string name;                             // What follows a comma is the context of a style, and is not written.
  std::array<AttributeSlot, kRows> attributes;  // In the case typed. A row without a name is not written.

  static TagForm Read(std::string_view source, const EditPlace& place);
  bool operator==(const TagForm&) const = default;
};

// A clicked tag keeps the attributes for which the form has no row, and its end tag follows a change of name.
Result<TextEdits> WriteElement(std::string_view source, const EditPlace& place, const TagForm& form);

struct IllustrationForm {
  std::string fileName;
  std::string x;
  std::string y;
};

// An error without a message means that a field is still empty.
Result<TextEdits> WriteIllustration(const EditPlace& place, const IllustrationForm& form);

}  // namespace vorn::authoring
