#include "authoring/markup/button_tags.h"

#include "authoring/markup/tag_writer.h"
#include "lib/markup/markup_scanner.h"
#include "platform/dos/ascii.h"

namespace vorn::authoring {
namespace {

using reader::ButtonRecord;
using reader::ButtonSet;
using reader::ButtonType;

Result<std::string> ButtonTag(int slot, const ButtonRecord& button, const ButtonRecord& inherited) {
  // A missing attribute inherits. That is harmless in a cleared slot; in any other an emptied text must be spelled out.
  const bool cleared = button == ButtonRecord{};
  const auto overrides = [&](std::string ButtonRecord::*field) {
    return !cleared && button.*field != inherited.*field;
  };
  if (!cleared && button.type == ButtonType::None && inherited.type != ButtonType::None) return IncompleteButton(slot);

  std::vector<AttributeSlot> attributes = {{"POS", std::to_string(slot + 1)},
                                           {"SHOW", button.shown ? "YSHOW" : "NSHOW"}};
  if (!button.label.empty() || overrides(&ButtonRecord::label)) attributes.push_back({"LABEL", button.label});
  attributes.push_back({"TYPE", std::string(ButtonKeyword(button.type))});
  if (!button.link.empty() || overrides(&ButtonRecord::link)) attributes.push_back({"LINK", button.link});
  attributes.push_back({"BITMAP", button.bitmapWanted ? "YBITMAP" : "NBITMAP"});
  if ((button.bitmapWanted && !button.bitmapFile.empty()) || overrides(&ButtonRecord::bitmapFile)) {
    attributes.push_back({"BITFILE", button.bitmapFile});
  }
  const Result<std::string> tag = WriteTag("<BUTTON", attributes, kOnOneLine);
  if (!tag) return Error{Format("Button %d: %s", slot + 1, tag.Failure().message)};
  return Format("\r\n%s\r\n", *tag);
}

Result<std::string> ButtonTags(const ButtonSet& wanted, const ButtonSet& inherited) {
  std::string tags;
  for (int slot = 0; slot < std::max(wanted.count, inherited.count); ++slot) {
    if (wanted.slots[slot] == inherited.slots[slot]) continue;
    const Result<std::string> tag = ButtonTag(slot, wanted.slots[slot], inherited.slots[slot]);
    if (!tag) return tag.Failure();
    tags += *tag;
  }
  return tags;
}

size_t LineEndAt(std::string_view text, size_t position) {
  const std::string_view rest = text.substr(position);
  return rest.starts_with("\r\n") ? 2 : rest.starts_with('\n') ? 1 : 0;
}

struct Span {
  size_t from;
  size_t to;
};

// Each BUTTON tag with the white space that is there only for its sake: all of it when nothing else parts the tag from
// the start tag before, and the line end behind a tag that does not end a line of text.
std::vector<Span> FindButtonTags(std::string_view text, const ButtonRange& range) {
  std::vector<Span> spans;
  MarkupScanner scanner(text);
  size_t behindTag = range.start;
  while (const std::optional<size_t> at = scanner.FindNextStartTag(behindTag)) {
    if (*at >= range.end) break;
    const bool follows = Trim(text.substr(behindTag, *at - behindTag)).empty();
    const size_t from = follows ? behindTag : *at;
    const bool isButton = scanner.ParseStartTag(*at).name == "BUTTON";
    behindTag = scanner.ScanCursor();
    if (!isButton) continue;
    if (follows || text[*at - 1] == '\n') behindTag += LineEndAt(text, behindTag);
    spans.push_back({from, behindTag});
  }
  return spans;
}

}  // namespace

Result<TextEdit> WriteButtonTags(std::string_view text, const ButtonRange& range, const ButtonSet& wanted,
                                 const ButtonSet& inherited) {
  const Result<std::string> tags = ButtonTags(wanted, inherited);
  if (!tags) return tags.Failure();

  const std::vector<Span> spans = FindButtonTags(text, range);
  if (spans.empty()) {
    MarkupScanner scanner(text);
    scanner.ParseStartTag(range.levelTag);
    return TextEdit{scanner.ScanCursor(), scanner.ScanCursor(), *tags};
  }
  TextEdit edit{spans.front().from, spans.back().to, *tags};
  // At the start of a line the first tag needs no line end of its own; otherwise every rewrite would add one.
  if (text.substr(0, edit.from).ends_with('\n')) edit.text.erase(0, LineEndAt(edit.text, 0));
  for (size_t i = 1; i < spans.size(); ++i) edit.text += text.substr(spans[i - 1].to, spans[i].from - spans[i - 1].to);
  return edit;
}

Error IncompleteButton(int slot) { return {Format("Button %d has an incomplete definition.", slot + 1)}; }

}  // namespace vorn::authoring
