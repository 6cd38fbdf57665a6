#include "authoring/markup/tag_writer.h"

#include "lib/format.h"
#include "lib/markup/markup_scanner.h"
#include "platform/dos/ascii.h"

namespace vorn::authoring {
namespace {

constexpr char kApostrophe = '\'';
constexpr char kDoubleQuote = '"';

bool ReadsBack(std::string_view quoted, std::string_view value) {
  const std::string tag = Format("<T A=%s>", quoted);
  try {
    return MarkupScanner(tag).ParseStartTag(0).GetAttributeValue("A") == value;
  } catch (const MarkupError&) {
    return false;
  }
}

Result<std::string> Quote(const AttributeSlot& attribute, char usual) {
  const std::string& value = attribute.value;
  const std::string name = UpperCase(attribute.name);
  if (value.size() > kLongestValue) {
    return Error{Format("The value of %s can be no longer than %d characters.", name, kLongestValue)};
  }
  if (value.find_first_of("\t\r\n") != std::string::npos) {
    return Error{Format("The value of %s cannot hold a tab or a line break.", name)};
  }
  for (const char quote : {usual, kDoubleQuote, kApostrophe}) {
    if (value.find(quote) == std::string::npos) return quote + value + quote;
  }
  // The scanner lets most apostrophes stand between apostrophes, but no double quote between double quotes.
  if (std::string quoted = kApostrophe + value + kApostrophe; ReadsBack(quoted, value)) return quoted;
  return Error{Format("The value of %s cannot hold both kinds of quotation mark here. Leave one kind out.", name)};
}

}  // namespace

Result<std::string> WriteAttributes(std::span<const AttributeSlot> attributes, const AttributeForm& form) {
  if (attributes.size() > kMostAttributes) {
    return Error{Format("A tag can hold no more than %d attributes.", kMostAttributes)};
  }
  std::string text;
  for (const AttributeSlot& attribute : attributes) {
    if (!IsName(attribute.name)) {
      return Error{Format("\"%s\" is no attribute name. Use letters, digits, '.' and '-'.", attribute.name)};
    }
    const Result<std::string> value = Quote(attribute, form.quote);
    if (!value) return value.Failure();
    text.append(form.lead).append(attribute.name).append(form.equals).append(*value);
  }
  return text;
}

Result<std::string> WriteTag(std::string_view opening, std::span<const AttributeSlot> attributes,
                             const AttributeForm& form) {
  const Result<std::string> text = WriteAttributes(attributes, form);
  if (!text) return text.Failure();
  return Format("%s%s>", opening, *text);
}

bool IsName(std::string_view text) {
  return !text.empty() && text.size() <= kLongestName && std::ranges::all_of(text, IsNameChar);
}

std::vector<AttributeSlot> ChangeAttributes(const TagRecord& tag, std::span<const AttributeChange> changes) {
  std::vector<AttributeSlot> attributes;
  for (const AttributeSlot& slot : tag.slots) {
    const auto change = std::ranges::find(changes, slot.name, &AttributeChange::name);
    if (change == changes.end()) {
      attributes.push_back(slot);
    } else if (change->value) {
      attributes.push_back({slot.name, *change->value});
    }
  }
  for (const AttributeChange& change : changes) {
    if (change.value && change.added && !tag.GetAttributeValue(change.name)) {
      attributes.push_back({std::string(change.name), *change.value});
    }
  }
  return attributes;
}

TagRecord Reversed(const TagRecord& tag) {
  TagRecord reversed{tag.name, {}};
  for (auto slot = tag.slots.rbegin(); slot != tag.slots.rend(); ++slot) {
    if (!reversed.GetAttributeValue(slot->name)) reversed.slots.push_back(*slot);
  }
  return reversed;
}

}  // namespace vorn::authoring
