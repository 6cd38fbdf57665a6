/*
 * Compares the wanted panel settings with the inherited ones to decide which attributes a tag
 * needs, and reads the numbers that are typed for such settings.
 */
#include "authoring/markup/panel_attributes.h"

#include <charconv>
#include <limits>

#include "authoring/markup/tag_writer.h"
#include "lib/format.h"
#include "platform/dos/ascii.h"

namespace vorn::authoring {
namespace {

using reader::PanelSettings;
using reader::PanelSide;

std::string LocationWord(PanelSide side) {
  switch (side) {
    case PanelSide::Top: return "TOP";
    case PanelSide::Bottom: return "BTM";
    case PanelSide::Left: return "LFT";
    default: return "RGT";
  }
}

std::optional<std::string> WrittenIf(bool needed, const std::string& value) {
  return needed ? std::optional(value) : std::nullopt;
}

}  // namespace

Result<std::string> WritePanelAttributes(const TagRecord& tag, const PanelSettings& wanted,
                                         const PanelSettings& inherited) {
  // Gives a value only for a setting that departs from the inherited one: 8 against an inherited 5
  // gives "8", and 5 against 5 gives none.
  const auto number = [&](int PanelSettings::*field) {
    return WrittenIf(wanted.*field != inherited.*field, std::to_string(wanted.*field));
  };
  // DEPTH is read only together with LOC, and LOC alone brings the default depth of its side.
  const bool moved = wanted.location != inherited.location;
  // A panel that moves from the left to the top and keeps its depth gets DEPTH as well, unless
  // that depth is the top's default. A new depth on the same side brings LOC along.
  const bool needsDepth =
      wanted.depth != inherited.depth || (moved && wanted.depth != reader::DefaultDepth(wanted.location));
  const AttributeChange changes[] = {
      {"HIDE", wanted.hidden ? "YHIDEPNL" : "NHIDEPNL", wanted.hidden != inherited.hidden},
      {"LOC", WrittenIf(moved || needsDepth, LocationWord(wanted.location))},
      {"HGAP", number(&PanelSettings::horizontalGap)},
      {"VGAP", number(&PanelSettings::verticalGap)},
      {"DEPTH", WrittenIf(needsDepth, std::to_string(wanted.depth))},
      {"HT", number(&PanelSettings::height)},
      {"WT", number(&PanelSettings::width)},
      {"XOFS", number(&PanelSettings::xOffset)},
      {"YOFS", number(&PanelSettings::yOffset)},
  };
  return WriteAttributes(ChangeAttributes(Reversed(tag), changes), kOnOneLine);
}

Result<int> ReadPanelNumber(std::string_view text) {
  text = Trim(text);
  // Text that is empty or holds anything but digits, such as "-5" or "12a", counts as 0. What
  // passes can make from_chars fail only by being too large.
  if (text.empty() || !std::ranges::all_of(text, IsDigit)) return 0;
  // The type sets the limit: 32767 is accepted, and 32768 is reported as an error instead of being
  // cut down.
  int16_t number = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc()) return number;
  return Error{Format("Panel values can be no greater than %d.", std::numeric_limits<int16_t>::max())};
}

}  // namespace vorn::authoring
