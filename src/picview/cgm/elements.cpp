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

// METAFILE DEFAULTS REPLACEMENT encloses elements, which are interpreted like any others.
void ReadEnclosedElements(Interpretation& run, std::string_view bytes) {
  if (run.nesting == kDeepestNesting) return;
  ++run.nesting;
  ReadCgmElements(run, bytes);
  --run.nesting;
}

// False when the element ends the reading.
bool Interpret(Interpretation& run, const Element& element) {
  ParameterReader in(element.parameters, run.encoding, run.state.transform);
  const int id = element.id;
  switch (static_cast<ElementClass>(element.elementClass)) {
    case ElementClass::Delimiter:
      if (id == kNoOp) return false;
      CgmDelimiter(run, id);
      break;
    case ElementClass::MetafileDescriptor:
      if (id == kDefaultsReplacement) {
        ReadEnclosedElements(run, element.parameters);
      } else {
        CgmMetafileDescriptor(run, id, in);
      }
      break;
    case ElementClass::PictureDescriptor: CgmPictureDescriptor(run, id, in); break;
    case ElementClass::Control: CgmControl(run, id, in); break;
    case ElementClass::Primitive: CgmPrimitive(run, id, in); break;
    case ElementClass::Attribute: CgmAttribute(run, id, in); break;
    case ElementClass::Escape: CgmEscape(run, id); break;
    case ElementClass::External: CgmExternal(run, id, in); break;
    default: run.boxes.ShowCodedMessage("C0001", element.elementClass); return false;
  }
  return !run.stopRequest;
}

}  // namespace

void ReadCgmElements(Interpretation& run, std::string_view bytes) {
  ElementReader elements(bytes);
  while (const std::optional<Element> element = elements.Next()) {
    if (!Interpret(run, *element)) return;
  }
}

}  // namespace vorn::cgm
