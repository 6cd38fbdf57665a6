/*
 * Builds the set of panel buttons: a fixed default set, over which the BUTTON tags in a stretch of
 * markup lay their changes. ReadButtonTags takes the set by value and returns the changed copy, so
 * its result can serve as the inherited set of another reading. A button is known by its slot;
 * hiding one leaves the slot in place, so the positions of the others don't shift.
 */
#include "reader/document/panel_buttons.h"

#include "lib/markup/markup_scanner.h"
#include "lib/text.h"
#include "reader/document/installation_settings.h"

namespace vorn::reader {
namespace {

// Read in both directions: from the TYPE of a tag to the button type, and back in ButtonKeyword.
constexpr std::pair<std::string_view, ButtonType> kKeywords[] = {
    {"MSG", ButtonType::Message}, {"FRAME", ButtonType::Frame},       {"PIC", ButtonType::Picture},
    {"NEXT", ButtonType::Next},   {"PREV", ButtonType::Previous},     {"NOTE", ButtonType::Note},
    {"EXIT", ButtonType::Exit},   {"PROGRAM", ButtonType::Program},   {"HELP", ButtonType::Help},
    {"INDEX", ButtonType::Index}, {"BOOKMARK", ButtonType::Bookmark}, {"REPORT", ButtonType::Report},
    {"PRINT", ButtonType::Print}, {"SEARCH", ButtonType::Search},     {"GOTOFRAME", ButtonType::GoToFrame},
    {"BACK", ButtonType::Back},
};

struct BuiltInButton {
  std::string_view label;
  std::string_view bitmap;
  ButtonType type;
  std::string_view link;  // A format for ApplDir.
};

// The order fixes the slots: Help is POS 1 and Exit POS 11, and tags change them by these numbers.
// The letter after '&' is the key that FindByKeyLetter looks for, as the m in "Book&mark".
constexpr BuiltInButton kBuiltInButtons[] = {
    {"&Help", "help.bmp", ButtonType::Help, "!%ls/help/reader.kdx"},
    {"&Index", "index.bmp", ButtonType::Index, "mainndx"},
    {"&Back", "back.bmp", ButtonType::Back},
    {"&<", "prev.bmp", ButtonType::Previous},
    {"&>", "next.bmp", ButtonType::Next},
    {"Book&mark", "book.bmp", ButtonType::Bookmark},
    {"&Note", "note.bmp", ButtonType::Note},
    {"&Print", "print.bmp", ButtonType::Print},
    {"&Report", "report.bmp", ButtonType::Report},
    {"&Search", "srch.bmp", ButtonType::Search},
    {"E&xit", "exit.bmp", ButtonType::Exit},
};

// A missing attribute leaves its field, except for the two flags.
void SetPanelButton(ButtonRecord& button, const TagRecord& tag) {
  // A tag without SHOW counts as "Y", so one that only changes the label also brings back a button
  // that was hidden before.
  button.shown = StartsWithNoCase(tag.GetAttributeValue("SHOW").value_or("Y"), "Y");
  button.bitmapWanted = StartsWithNoCase(tag.GetAttributeValue("BITMAP").value_or("Y"), "Y");
  if (const auto label = tag.GetAttributeValue("LABEL"))
    button.label = CopyStringN(*label, ButtonRecord::kLongestLabel);
  if (const auto file = tag.GetAttributeValue("BITFILE")) button.bitmapFile = *file;
  if (const auto link = tag.GetAttributeValue("LINK")) button.link = *link;
  // A TYPE that is missing or matches no keyword leaves the type as it was.
  for (const auto& [keyword, type] : kKeywords) {
    if (EqualNoCase(keyword, tag.GetAttributeValue("TYPE").value_or(""))) button.type = type;
  }
}

}  // namespace

std::string_view ButtonKeyword(ButtonType type) {
  for (const auto& [keyword, named] : kKeywords) {
    if (named == type) return keyword;
  }
  return {};
}

int ButtonSet::ShownCount() const { return static_cast<int>(std::ranges::count(slots, true, &ButtonRecord::shown)); }

// Cuts the label behind its '&' and compares the next letter without regard to case. A label
// without '&' has nothing left and can't match; where two shown buttons share a letter, the lower
// slot wins.
const ButtonRecord* ButtonSet::FindByKeyLetter(char typed) const {
  for (const ButtonRecord& button : slots) {
    std::string_view label = button.label;
    TakeUntil(label, '&');
    if (button.shown && !label.empty() && UpperCase(label[0]) == UpperCase(typed)) return &button;
  }
  return nullptr;
}

ButtonSet InstallDefaultButtons(const Host& host) {
  const std::string directory = Settings(host).Get("Buttons", "BitmapDir", host.InstallPath("icons"));
  ButtonSet buttons;
  for (const BuiltInButton& builtIn : kBuiltInButtons) {
    buttons.slots[buttons.count++] = {.shown = true,
                                      .bitmapWanted = true,
                                      .label = std::string(builtIn.label),
                                      .bitmapFile = Format("%s/%s", directory, builtIn.bitmap),
                                      .link = Format(builtIn.link, host.ApplDir()),
                                      .type = builtIn.type};
  }
  return buttons;
}

ButtonSet ReadButtonTags(Host& host, std::string_view text, size_t start, size_t end, ButtonSet inherited) {
  MarkupScanner scanner(text, host);
  for (auto at = scanner.FindNextStartTag(start); at && *at < end;
       at = scanner.FindNextStartTag(scanner.ScanCursor())) {
    // Parsed before any tag is skipped, because the next search starts from the scan cursor.
    const TagRecord& tag = scanner.ParseStartTag(*at);
    const int position = ParseNumber(tag.GetAttributeValue("POS").value_or(""));
    if (tag.name != "BUTTON" || position < 1 || position > ButtonSet::kSlots) continue;
    // POS counts from 1 and the slots from 0, so POS 3 changes slots[2].
    SetPanelButton(inherited.slots[position - 1], tag);
    // The count is the highest position in use and never shrinks: with 4 in use, POS 6 makes it 6,
    // and slot 5 stays as inherited.
    inherited.count = std::max(inherited.count, position);
  }
  return inherited;
}

}  // namespace vorn::reader
