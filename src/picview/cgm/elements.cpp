#include "picview/cgm/elements.h"

#include "picview/cgm/attributes.h"
#include "picview/cgm/descriptors.h"
#include "picview/cgm/element_reader.h"
#include "picview/cgm/primitives.h"

namespace vorn::cgm {
namespace {

constexpr int kNoOp = 0;
constexpr int kDefaultsReplacement = 12;
constexpr int kDeepestNesting = 8;
// Of a partitioned element that is not drawn as it comes, no more is held.
constexpr size_t kMostJoinedBytes = size_t{1} << 20;
// Attributes whose parameters are not read.
constexpr int kPatternTable = 32;
constexpr int kPatternSize = 33;
constexpr int kAspectSourceFlags = 35;

// Some elements read no more than the head of their parameters, or nothing: of a partitioned one that is in its first
// partition.
bool NeedsAllParameters(int elementClass, int id) {
  switch (static_cast<ElementClass>(elementClass)) {
    case ElementClass::Primitive: return !IsLeftUndrawn(id);
    case ElementClass::Attribute: return id != kPatternTable && id != kPatternSize && id != kAspectSourceFlags;
    case ElementClass::Escape:
    case ElementClass::External: return false;
    default: return true;
  }
}

// METAFILE DEFAULTS REPLACEMENT encloses elements, which are interpreted like any others.
void ReadEnclosedElements(Interpretation& run, std::string_view bytes) {
  if (run.nesting == kDeepestNesting) return;
  ++run.nesting;
  MetafileInput enclosed(bytes);
  ReadCgmElements(run, enclosed);
  --run.nesting;
}

void Dispatch(Interpretation& run, const Element& element, std::string_view parameters) {
  ParameterReader in(parameters, run.encoding, run.state.transform);
  const int id = element.id;
  switch (static_cast<ElementClass>(element.elementClass)) {
    case ElementClass::Delimiter: return CgmDelimiter(run, id);
    case ElementClass::MetafileDescriptor:
      if (id == kDefaultsReplacement) return ReadEnclosedElements(run, parameters);
      return CgmMetafileDescriptor(run, id, in);
    case ElementClass::PictureDescriptor: return CgmPictureDescriptor(run, id, in);
    case ElementClass::Control: return CgmControl(run, id, in);
    case ElementClass::Primitive: return CgmPrimitive(run, id, in);
    case ElementClass::Attribute: return CgmAttribute(run, id, in);
    case ElementClass::Escape: return CgmEscape(run, id);
    case ElementClass::External: return CgmExternal(run, id, in);
  }
}

// The element's end would lie before the bytes already read, as a partitioned element's does where nothing joins its
// partitions.
void ReportUnaligned(Interpretation& run, const Element& element) {
  run.boxes.Tell("Error while trying to align input data", "ERROR");
  const uint64_t bytesRead = element.start;
  const auto end = static_cast<int64_t>(bytesRead) + element.length;
  run.boxes.Tell(Format("Class=%d  ID=%d  len=%d\ncgmBytesRead = %ld\nfpos = %ld", element.elementClass, element.id,
                        element.length, bytesRead, end),
                 "");
}

// False when the element ends the reading.
bool Interpret(Interpretation& run, ElementReader& elements, const Element& element) {
  if (element.elementClass == static_cast<int>(ElementClass::Delimiter) && element.id == kNoOp) return false;
  if (element.elementClass > static_cast<int>(ElementClass::External)) {
    run.boxes.ShowCodedMessage("C0001", element.elementClass);
    return false;
  }
  if (!element.partitioned || !NeedsAllParameters(element.elementClass, element.id)) {
    Dispatch(run, element, element.parameters);
  } else if (element.elementClass == static_cast<int>(ElementClass::Primitive) && IsDrawnInParts(element.id)) {
    DrawInParts(run, element.id, element.parameters,
                [&] { return run.KeepGoing() ? elements.NextPartition() : std::nullopt; });
  } else if (const std::optional<std::string_view> whole = elements.JoinPartitions(kMostJoinedBytes)) {
    Dispatch(run, element, *whole);
  } else {
    ReportUnaligned(run, element);
    return false;
  }
  return !run.stopRequest && run.KeepGoing();
}

}  // namespace

void ReadCgmElements(Interpretation& run, MetafileInput& input) {
  ElementReader elements(input);
  while (const std::optional<Element> element = elements.Next()) {
    if (!Interpret(run, elements, *element)) return;
  }
}

}  // namespace vorn::cgm
