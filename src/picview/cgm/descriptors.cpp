/*
 * Handles the elements that set up the reading and the canvas before and between the primitives.
 * Each entry function maps an id to a case that returns, so an id without a case falls out of the
 * switch and is reported as unknown. Most of the effect goes into run.encoding, which governs how
 * later parameters are decoded; the extent goes to the transform and the background to the
 * surface. Faulty values are shown in boxes, and reading then goes on.
 */
#include "picview/cgm/descriptors.h"

#include <array>

#include "picview/cgm/text.h"

namespace vorn::cgm {
namespace {

enum class Delimiter { BeginMetafile = 1, EndMetafile, BeginPicture, BeginPictureBody, EndPicture };

// The number 12 has no name here, so that element is reported as unknown.
enum class MetafileDescriptor {
  Version = 1,
  Description = 2,
  VdcType = 3,
  IntegerPrecision = 4,
  RealPrecision = 5,
  IndexPrecision = 6,
  ColourPrecision = 7,
  ColourIndexPrecision = 8,
  MaximumColourIndex = 9,
  ColourValueExtent = 10,
  ElementList = 11,
  FontList = 13,
  CharacterSetList = 14,
  CharacterCodingAnnouncer = 15,
};

enum class PictureDescriptor {
  ScalingMode = 1,
  ColourSelectionMode,
  LineWidthMode,
  MarkerSizeMode,
  EdgeWidthMode,
  VdcExtent,
  BackgroundColour,
};

enum class Control {
  VdcIntegerPrecision = 1,
  VdcRealPrecision,
  AuxiliaryColour,
  Transparency,
  ClipRectangle,
  ClipIndicator,
};

enum class External { Message = 1, ApplicationData };

constexpr int kEscape = 1;
constexpr int kRealVdc = 1;
constexpr int kDirectColour = 1;
constexpr int kLastCharacterCoding = 3;
// In an element list it stands for a whole set of elements.
constexpr int kShorthandClass = -1;

// A real format is known by three numbers together, and SetRealPrecision accepts only an exact
// match.
struct RealForm {
  std::array<int32_t, 3> parameters;  // The form, the bits of the exponent or whole part, those of the fraction.
  RealFormat format;
};

constexpr RealForm kRealForms[] = {
    {{0, 9, 23}, RealFormat::Floating32},
    {{0, 12, 52}, RealFormat::Floating64},
    {{1, 16, 16}, RealFormat::Fixed32},
    {{1, 32, 32}, RealFormat::Fixed64},
};

// An enumerated value from 0 to `last`. Another is reported, and returned all the same.
int32_t ReadChoice(Interpretation& run, ParameterReader& in, int last, std::string_view code) {
  const int32_t value = in.ReadCgmInteger();
  if (value < 0 || value > last) run.boxes.ShowCodedMessage(code, value);
  return value;
}

// The values 0 and 1 pass without a box. For another value the answer given in the box is
// returned, and the caller decides what it means.
Answer CheckSwitch(Interpretation& run, ParameterReader& in, std::string_view name) {
  const int32_t value = in.ReadCgmInteger();
  return value == 0 || value == 1 ? Answer::Ok : run.boxes.AskCodedMessage("C0013", name, value);
}

// A width without a known maximum is reported, yet returned and stored by the caller.
int ReadPrecision(Interpretation& run, ParameterReader& in, std::string_view code) {
  const int32_t bits = in.ReadCgmInteger();
  if (MaxForPrecision(bits) == kInvalidPrecision) run.boxes.ShowCodedMessage(code, bits);
  return bits;
}

// Unlike ReadPrecision, this keeps the former width when the new one is not known, and shows
// nothing.
void SetIntegerPrecision(Interpretation& run, int bits) {
  if (MaxForPrecision(bits) != kInvalidPrecision) run.encoding.integerPrecision = bits;
}

// Narrower than the general set of widths: 8, for one, is reported and the former precision stays.
void SetVdcIntegerPrecision(Interpretation& run, int bits) {
  if (bits == 16 || bits == 24 || bits == 32) {
    run.encoding.vdcIntegerPrecision = bits;
  } else {
    run.boxes.ShowCodedMessage("C0011", bits);
  }
}

void SetRealPrecision(Interpretation& run, ParameterReader& in, std::string_view code) {
  // The braces fix the order of the reads, so the numbers line up with those of
  // RealForm::parameters.
  const std::array<int32_t, 3> given = {in.ReadCgmInteger(), in.ReadCgmInteger(), in.ReadCgmInteger()};
  for (const RealForm& form : kRealForms) {
    if (form.parameters != given) continue;
    run.encoding.realFormat = form.format;
    return;
  }
  // Reached only when no form matched; the former format stays in force.
  run.boxes.ShowCodedMessage(code);
}

void CheckElementList(Interpretation& run, ParameterReader& in) {
  // The count comes from the metafile and may promise more than there is, so the end of the
  // parameters stops the loop too.
  for (int32_t count = in.ReadCgmInteger(); count > 0 && !in.AtEnd(); --count) {
    const int32_t elementClass = in.ReadCgmInteger();
    const int32_t id = in.ReadCgmInteger();
    // The list is only checked. Classes from -1 to that of External pass, and each other one gets
    // its own box with its id.
    if (elementClass < kShorthandClass || elementClass > static_cast<int>(ElementClass::External)) {
      run.boxes.ShowCodedMessage("C0008", elementClass, id);
    }
  }
}

void SetVdcExtent(Interpretation& run, ParameterReader& in) {
  const QPointF first = in.ReadVdcPair();
  const QPointF second = in.ReadVdcPair();
  // An extent that is cut short is dropped, so the transform does not take corners that were not
  // read.
  if (in.Ok()) run.state.transform.SetExtent(first, second);
}

void PaintBackground(Interpretation& run, ParameterReader& in) {
  const DibColor colour = in.ReadCgmColour();
  // Clears the surface as Draw did with white, so the colour belongs before the primitives.
  if (in.Ok()) run.surface.Clear(colour);
}

}  // namespace

void CgmDelimiter(Interpretation& run, int id) {
  using enum Delimiter;
  // An enum class has a fixed underlying type, so the cast is defined for an id that has no name
  // as well.
  switch (static_cast<Delimiter>(id)) {
    // The table outlives a metafile, and this is where the colours set by the previous one are
    // dropped.
    case BeginMetafile: return run.state.colours.ResetColourTable();
    case EndMetafile:
    case BeginPicture:
    case BeginPictureBody:
    case EndPicture: return;
  }
  run.ReportUnknown(ElementClass::Delimiter, id);
}

void CgmMetafileDescriptor(Interpretation& run, int id, ParameterReader& in) {
  using enum MetafileDescriptor;
  Encoding& encoding = run.encoding;
  switch (static_cast<MetafileDescriptor>(id)) {
    // Only 1 selects real coordinates. A value such as 5 is reported and then counts as integer.
    case VdcType: encoding.realVdc = ReadChoice(run, in, kRealVdc, "C0003") == kRealVdc; return;
    case IntegerPrecision: return SetIntegerPrecision(run, in.ReadCgmInteger());
    case RealPrecision: return SetRealPrecision(run, in, "C0004");
    case IndexPrecision: encoding.indexPrecision = ReadPrecision(run, in, "C0005"); return;
    case ColourPrecision: encoding.colourPrecision = ReadPrecision(run, in, "C0006"); return;
    case ColourIndexPrecision: encoding.colourIndexPrecision = ReadPrecision(run, in, "C0007"); return;
    case ElementList: return CheckElementList(run, in);
    case FontList: return ReadFontList(run, in);
    // Read for the check alone; the value is not kept.
    case CharacterCodingAnnouncer: ReadChoice(run, in, kLastCharacterCoding, "C0009"); return;
    case Version:
    case Description:
    case MaximumColourIndex:
    case ColourValueExtent:
    case CharacterSetList: return;
  }
  run.ReportUnknown(ElementClass::MetafileDescriptor, id);
}

void CgmPictureDescriptor(Interpretation& run, int id, ParameterReader& in) {
  using enum PictureDescriptor;
  switch (static_cast<PictureDescriptor>(id)) {
    // Any value but 1 selects colours by index, without a box.
    case ColourSelectionMode: run.encoding.directColour = in.ReadCgmInteger() == kDirectColour; return;
    case VdcExtent: return SetVdcExtent(run, in);
    case BackgroundColour: return PaintBackground(run, in);
    case ScalingMode:
    case LineWidthMode:
    case MarkerSizeMode:
    case EdgeWidthMode: return;
  }
  run.ReportUnknown(ElementClass::PictureDescriptor, id);
}

void CgmControl(Interpretation& run, int id, ParameterReader& in) {
  using enum Control;
  switch (static_cast<Control>(id)) {
    case VdcIntegerPrecision: return SetVdcIntegerPrecision(run, in.ReadCgmInteger());
    // Sets the same realFormat as the RealPrecision descriptor, so the later of the two holds. The
    // code differs so that the box can tell them apart.
    case VdcRealPrecision: return SetRealPrecision(run, in, "C0012");
    // Only Cancel in the box asks for a stop; a valid value sets the request to false.
    case Transparency: run.stopRequest = CheckSwitch(run, in, "Transparency") == Answer::Cancel; return;
    case ClipIndicator: CheckSwitch(run, in, "Clip Indicator"); return;
    case AuxiliaryColour:
    case ClipRectangle: return;
  }
  run.ReportUnknown(ElementClass::Control, id);
}

// The one known escape is accepted without any effect.
void CgmEscape(Interpretation& run, int id) {
  if (id != kEscape) run.ReportUnknown(ElementClass::Escape, id);
}

void CgmExternal(Interpretation& run, int id, ParameterReader& in) {
  switch (static_cast<External>(id)) {
    // Only the leading flag is checked, which must be 0 or 1. The message itself is not read.
    case External::Message: ReadChoice(run, in, 1, "C0015"); return;
    case External::ApplicationData: return;
  }
  run.ReportUnknown(ElementClass::External, id);
}

}  // namespace vorn::cgm
