/*
 * Turns a filled-in form into edits of the source text and leaves the source itself untouched. A
 * selection gets a new element around it; a tag clicked in the tag column is parsed again and
 * replaced, along with its end tag when the name changes. Edits are listed from the back of the
 * text to the front, so that applying them in that order leaves the positions of the remaining
 * ones valid.
 */
#include "authoring/markup/element_markup.h"

#include "authoring/markup/tag_writer.h"
#include "lib/markup/markup_scanner.h"
#include "platform/dos/ascii.h"

namespace vorn::authoring {
namespace {

constexpr size_t kLongestTypedValue = kLongestValue - 1;

// Names are measured as typed, before WriteStartTag trims them.
Status CheckAttributeLengths(const TagForm& form) {
  for (const AttributeSlot& row : form.attributes) {
    if (row.name.size() > kLongestName) {
      return Error{Format("Attribute names can be no longer than %d characters", kLongestName)};
    }
    if (row.value.size() > kLongestTypedValue) {
      return Error{Format("Attribute values can be no longer than %d characters", kLongestTypedValue)};
    }
  }
  return {};
}

// From "LI,UL" comes the name "LI"; "1A" is refused for the digit in front, and ",UL" because
// nothing is left.
Result<std::string> ElementName(std::string_view typed) {
  const std::string_view name = Trim(TakeUntil(typed, ','));
  if (name.empty()) return Error{"You must enter a tag name."};
  if (name.size() > kLongestName) return Error{Format("Tag names can be no longer than %d characters", kLongestName)};
  if (!IsLetter(name[0]) || !IsName(name)) {
    return Error{"A tag name starts with a letter and holds only letters, digits, '.' and '-'."};
  }
  return std::string(name);
}

// `old` is the tag that this one replaces, if any.
Result<std::string> WriteStartTag(std::string_view opening, const TagForm& form, const TagRecord& old) {
  std::vector<AttributeSlot> attributes;
  for (const AttributeSlot& row : form.attributes) {
    if (const std::string_view name = Trim(row.name); !name.empty())
      attributes.push_back({std::string(name), row.value});
  }
  // The form covers the first three attributes. Of a tag with five, the last two are carried over
  // here, or saving the form would lose them.
  for (size_t slot = TagForm::kRows; slot < old.slots.size(); ++slot) attributes.push_back(old.slots[slot]);
  return WriteTag(opening, attributes, kDoubleQuoted);
}

std::string EndTag(const EditPlace& place, std::string_view name) {
  return Format("%c/%ls>", place.markupStartChar, name);
}

Result<TextEdits> InsertElement(const EditPlace& place, const std::string& name, const TagForm& form) {
  const Result<std::string> tag = WriteStartTag(place.markupStartChar + name, form, {});
  if (!tag) return tag.Failure();
  TextEdits edits;
  // Without a selection there is nothing to enclose, and the start tag stands alone.
  if (place.end > place.start) edits.push_back({place.end, place.end, EndTag(place, name)});
  edits.push_back({place.start, place.start, *tag});
  return edits;
}

// Markup that does not scan hides the end tag, like the end of the frame.
std::optional<size_t> FindEndTag(MarkupScanner& scanner, std::string_view name) {
  // The search begins where ParseStartTag left the cursor, behind the start tag. When it succeeds
  // the cursor is behind the end tag, and the caller takes that as the end of the text to replace.
  try {
    return scanner.FindEndTagInFrame(scanner.ScanCursor(), name);
  } catch (const MarkupError&) {
    return std::nullopt;
  }
}

Result<TextEdits> ReplaceElement(std::string_view source, const EditPlace& place, const std::string& name,
                                 const TagForm& form) {
  MarkupScanner scanner(source);
  scanner.SetMarkupStartChar(place.markupStartChar);
  const TagRecord old = scanner.ParseStartTag(place.start);
  const Result<std::string> tag = WriteStartTag(place.markupStartChar + name, form, old);
  if (!tag) return tag.Failure();

  // Built before the search for the end tag, because that search moves the cursor on.
  const TextEdit startTag = {place.start, scanner.ScanCursor(), *tag};
  // The comparison minds case, so a name that differs from the parsed one in case alone has its
  // end tag rewritten too.
  const std::optional<size_t> endTag = name == old.name ? std::nullopt : FindEndTag(scanner, old.name);
  if (!endTag) return TextEdits{startTag};
  return TextEdits{{*endTag, scanner.ScanCursor(), EndTag(place, name)}, startTag};
}

}  // namespace

TagForm TagForm::Read(std::string_view source, const EditPlace& place) {
  if (!place.fromTagColumn) return {};
  const TagRecord tag = MarkupScanner(source).ParseStartTag(place.start);
  TagForm form{tag.name, {}};
  // A tag with fewer attributes than rows leaves the other rows empty, and WriteStartTag skips
  // those.
  std::copy_n(tag.slots.begin(), std::min(tag.slots.size(), kRows), form.attributes.begin());
  return form;
}

Result<TextEdits> WriteElement(std::string_view source, const EditPlace& place, const TagForm& form) {
  // Saved as it was opened, a clicked tag keeps its spelling.
  if (place.fromTagColumn && form == TagForm::Read(source, place)) return TextEdits{};
  // Name and lengths are checked ahead of both branches, so a refused form yields an error and no
  // edits.
  const Result<std::string> name = ElementName(form.name);
  if (!name) return name.Failure();
  if (const Status lengths = CheckAttributeLengths(form); !lengths) return lengths.Failure();
  return place.fromTagColumn ? ReplaceElement(source, place, *name, form) : InsertElement(place, *name, form);
}

Result<TextEdits> WriteIllustration(const EditPlace& place, const IllustrationForm& form) {
  if (form.fileName.empty() || form.x.empty() || form.y.empty()) return Error{};
  // An x of 10 and a y of 20 become the window value "10,20". The edit is an insertion at the
  // start of the place, so selected text is kept.
  const AttributeSlot attributes[] = {{"boardno", form.fileName}, {"window", Format("%ls,%ls", form.x, form.y)}};
  const Result<std::string> tag = WriteTag(Format("%cgraphic", place.markupStartChar), attributes, kSpacedOut);
  if (!tag) return tag.Failure();
  return TextEdits{{place.start, place.start, *tag}};
}

}  // namespace vorn::authoring
