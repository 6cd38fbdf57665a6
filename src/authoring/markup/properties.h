// What the property dialogs show of a FRAME or FILE tag, and the attributes that they write back.
#pragma once

#include <string>
#include <string_view>

#include "lib/markup/tag_record.h"
#include "platform/dos/result.h"

namespace vorn::authoring {

struct FrameProperties {
  std::string label;
  std::string title;
  std::string style;
  bool showNumber = true;
  bool hideMenu = false;

  static FrameProperties Read(const TagRecord& tag);
};

struct FileProperties {
  std::string title;
  std::string style;
  std::string domain;

  static FileProperties Read(const TagRecord& tag, std::string_view applDir);
};

// Both give the tag's new attributes, as RewriteTagAttributes takes them. An empty text removes its attribute.
Result<std::string> WriteFrameTag(const TagRecord& tag, const FrameProperties& properties);
Result<std::string> WriteFileTag(const TagRecord& tag, const FileProperties& properties);

}  // namespace vorn::authoring
