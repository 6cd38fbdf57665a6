/*
 * Turns the attributes of a tag into panel settings, starting from a copy of the inherited ones,
 * so an absent attribute changes nothing. The side comes first because it resets the depth, which
 * a valid DEPTH may then replace. The plain numbers go through a table of member pointers, so a
 * new one needs just another row there.
 */
#include "reader/document/panel_settings.h"

#include "lib/format.h"
#include "lib/text.h"

namespace vorn::reader {
namespace {

constexpr std::pair<std::string_view, int PanelSettings::*> kNumbers[] = {
    {"XOFS", &PanelSettings::xOffset}, {"YOFS", &PanelSettings::yOffset},       {"WT", &PanelSettings::width},
    {"HT", &PanelSettings::height},    {"HGAP", &PanelSettings::horizontalGap}, {"VGAP", &PanelSettings::verticalGap},
};

// The first letter decides, in either case; an empty or unknown value gives no side, and the
// inherited side and depth stay.
std::optional<PanelSide> SideOf(std::string_view location) {
  switch (location.empty() ? '\0' : UpperCase(location[0])) {
    case 'T': return PanelSide::Top;
    case 'B': return PanelSide::Bottom;
    case 'L': return PanelSide::Left;
    case 'R': return PanelSide::Right;
    default: return std::nullopt;
  }
}

void ReadDepth(const TagRecord& tag, PanelSettings& settings, Prompter& boxes) {
  const std::optional<std::string_view> value = tag.GetAttributeValue("DEPTH");
  if (!value) return;
  // A rejected value leaves the depth as the caller set it: LOC=TOP with DEPTH=25 reports the
  // error and keeps 11.
  if (const int depth = ParseNumber(*value); depth >= 1 && depth <= kGreatestDepth) {
    settings.depth = depth;
    return;
  }
  boxes.Tell(Format("Invalid Depth Value in %ls Tag!\nResetting Depth.\nKDX file should be changed!",
                    tag.name == "FILE" ? "File" : "Frame"),
             "...Error...");
}

}  // namespace

PanelSettings ReadPanelAttributes(const TagRecord& tag, PanelSettings inherited, Prompter& boxes) {
  PanelSettings settings = inherited;
  if (const auto hide = tag.GetAttributeValue("HIDE")) settings.hidden = StartsWithNoCase(*hide, "Y");
  if (const auto location = tag.GetAttributeValue("LOC")) {
    if (const std::optional<PanelSide> side = SideOf(*location)) {
      settings.location = *side;
      settings.depth = DefaultDepth(*side);
    }
    // DEPTH counts only beside LOC; alone it is ignored.
    ReadDepth(tag, settings, boxes);
  }
  for (const auto& [name, field] : kNumbers) {
    if (const auto value = tag.GetAttributeValue(name)) settings.*field = ParseNumber(*value);
  }
  return settings;
}

}  // namespace vorn::reader
