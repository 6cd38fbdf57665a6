/*
 * Carries out the attribute elements of a CGM picture, which set how later elements are drawn.
 * CgmAttribute chooses by element id, and the parameters are taken from the one reader in the
 * order in which the element holds them. Results go into the interpretation's state or straight to
 * the surface's pen. An id from 1 to 35 without a case is passed over in silence, and one outside
 * that range is reported as unknown.
 */
#include "picview/cgm/attributes.h"

#include <algorithm>

#include "picview/cgm/text.h"

namespace vorn::cgm {
namespace {

// The other attributes up to the last are known, and have no effect.
enum class Attribute {
  LineType = 2,
  LineWidth = 3,
  LineColour = 4,
  TextFontIndex = 10,
  TextPrecision = 11,
  CharacterExpansionFactor = 12,
  CharacterSpacing = 13,
  CharacterHeight = 15,
  TextAlignment = 18,
  InteriorStyle = 22,
  FillColour = 23,
  ColourTable = 34,
};
constexpr int kLastAttribute = 35;

// Indexed by the type as the file gives it: 1 is solid and 2 dashed. Entry 0 and types above 5
// give a solid line too.
constexpr Qt::PenStyle kLineTypes[] = {Qt::SolidLine, Qt::SolidLine,   Qt::DashLine,
                                       Qt::DotLine,   Qt::DashDotLine, Qt::DashDotDotLine};
// A line whose components all exceed this would vanish on the white background.
constexpr int kLightestLine = 250;

void SetLineType(Interpretation& run, uint32_t type) {
  run.state.lineStyle = type < std::size(kLineTypes) ? kLineTypes[type] : Qt::SolidLine;
  run.surface.SetPenStyle(run.state.lineStyle);
}

// The width comes in the picture's own coordinates, so 20 at a scale of 0.05 makes a pen of 1.
void SetLineWidth(Interpretation& run, double width) { run.surface.SetPenWidth(width * run.state.transform.Scale()); }

void SetLineColour(Interpretation& run, ParameterReader& in) {
  const DibColor colour =
      run.encoding.directColour ? in.ReadCgmColour() : run.state.colours.At(in.ReadCgmColourIndex());
  // A line of (251, 255, 255) is drawn black, while (250, 255, 255) keeps its colour.
  const bool white = std::min({colour.red, colour.green, colour.blue}) > kLightestLine;
  run.surface.SetPenColour(white ? kDibBlack : colour);
}

// Unlike those of lines, the indexes of fill colours count from 1.
void SetFillColour(Interpretation& run, ParameterReader& in) {
  // The index is unsigned, so taking 1 from 0 would wrap to a huge number. Raising it to 1 first
  // makes 0 and 1 both fetch entry 0, and 5 fetches entry 4.
  run.fillColour =
      run.encoding.directColour ? in.ReadCgmColour() : run.state.colours.At(std::max(in.ReadCgmColourIndex(), 1U) - 1);
}

void LoadColourTable(Interpretation& run, ParameterReader& in) {
  // The element holds a first index and then colours for consecutive entries. A first index at or
  // above the limit changes nothing, and colours beyond the last settable entry are left unread.
  for (uint32_t index = in.ReadCgmColourIndex(); index < ColourTable::kSettableEntries; ++index) {
    const DibColor colour = in.ReadCgmColour();
    // Checked before the colour is stored, so that a failed read does not overwrite an entry.
    if (!in.Ok()) return;
    run.state.colours.Set(index, colour);
  }
}

}  // namespace

void CgmAttribute(Interpretation& run, int id, ParameterReader& in) {
  if (id < 1 || id > kLastAttribute) return run.ReportUnknown(ElementClass::Attribute, id);

  TextAttributes& text = run.state.text;
  switch (static_cast<Attribute>(id)) {
    case Attribute::LineType: SetLineType(run, in.ReadCgmIndex()); break;
    case Attribute::LineWidth: SetLineWidth(run, in.ReadCgmVdc()); break;
    case Attribute::LineColour: SetLineColour(run, in); break;
    case Attribute::TextFontIndex:
      text.fontIndex = in.ReadCgmIndex();
      // The font is made anew at once for a new index; expansion, spacing and height are only
      // stored here.
      MakeStringFont(run);
      break;
    case Attribute::TextPrecision:
      // When stroke text is turned off, the file's precision is not even read, and string
      // precision holds throughout.
      text.precision = run.noStrokeText ? TextPrecision::String : static_cast<TextPrecision>(in.ReadCgmInteger());
      break;
    case Attribute::CharacterExpansionFactor: text.expansion = in.ReadCgmReal(); break;
    case Attribute::CharacterSpacing: text.spacing = in.ReadCgmReal(); break;
    case Attribute::CharacterHeight: text.height = in.ReadCgmVdc(); break;
    case Attribute::TextAlignment:
      // The horizontal alignment comes first in the element, so these two reads must keep their
      // order.
      text.horizontal = static_cast<HorizontalAlignment>(in.ReadCgmInteger());
      text.vertical = static_cast<VerticalAlignment>(in.ReadCgmInteger());
      break;
    case Attribute::InteriorStyle: run.state.interiorStyle = static_cast<InteriorStyle>(in.ReadCgmInteger()); break;
    case Attribute::FillColour: SetFillColour(run, in); break;
    case Attribute::ColourTable: LoadColourTable(run, in); break;
  }
}

}  // namespace vorn::cgm
