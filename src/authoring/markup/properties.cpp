#include "authoring/markup/properties.h"

#include "authoring/markup/tag_writer.h"
#include "lib/format.h"
#include "lib/paths.h"
#include "lib/text.h"
#include "platform/dos/ascii.h"

namespace vorn::authoring {
namespace {

std::string ValueOf(const TagRecord& tag, std::string_view name) {
  return std::string(tag.GetAttributeValue(name).value_or(""));
}

// The document names the file, so the name keeps its case: on this host another case is another file.
std::string ForwardSlashes(std::string_view path) { return ReplaceAll(path, "\\", "/"); }

std::optional<std::string> UnlessEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

FrameProperties FrameProperties::Read(const TagRecord& tag) {
  return {.label = ValueOf(tag, "LABEL"),
          .title = ValueOf(tag, "TITLE"),
          .style = ForwardSlashes(ValueOf(tag, "STYLE")),
          .showNumber = StartsWithNoCase(tag.GetAttributeValue("SHOWNO").value_or("Y"), "Y"),
          .hideMenu = StartsWithNoCase(ValueOf(tag, "HIDEMENU"), "Y")};
}

FileProperties FileProperties::Read(const TagRecord& tag, std::string_view applDir) {
  const std::optional<std::string_view> style = tag.GetAttributeValue("STYLE");
  return {.title = ValueOf(tag, "TITLE"),
          .style = style ? ForwardSlashes(*style) : NormalizePath(Format("%s/styles/default.sty", applDir)),
          .domain = ForwardSlashes(ValueOf(tag, "DOMAIN"))};
}

Result<std::string> WriteFrameTag(const TagRecord& tag, const FrameProperties& properties) {
  const AttributeChange changes[] = {
      {"LABEL", UnlessEmpty(properties.label)},
      {"TITLE", UnlessEmpty(properties.title)},
      {"STYLE", UnlessEmpty(properties.style)},
      {"SHOWNO", properties.showNumber ? "YSHOWNO" : "NSHOWNO", !properties.showNumber},
      {"HIDEMENU", properties.hideMenu ? "YHIDMNU" : "NHIDMNU", properties.hideMenu},
      // These belong to the FILE tag.
      {"BOOKMARK", std::nullopt},
      {"DOMAIN", std::nullopt},
      {"PARTLIST", std::nullopt},
  };
  return WriteAttributes(ChangeAttributes(tag, changes), kOnOwnLine);
}

Result<std::string> WriteFileTag(const TagRecord& tag, const FileProperties& properties) {
  const std::string bookmark = ValueOf(tag, "BOOKMARK");
  const AttributeChange changes[] = {
      {"STYLE", UnlessEmpty(properties.style)},
      {"DOMAIN", UnlessEmpty(properties.domain)},
      {"TITLE", UnlessEmpty(properties.title)},
      {"BOOKMARK", bookmark == "DEFAULT" ? std::nullopt : UnlessEmpty(bookmark)},
      {"PARTLIST", UnlessEmpty(ValueOf(tag, "PARTLIST"))},
  };
  return WriteAttributes(ChangeAttributes(Reversed(tag), changes), kOnOwnLine);
}

}  // namespace vorn::authoring
