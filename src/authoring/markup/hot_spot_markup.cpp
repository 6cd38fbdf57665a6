/*
 * Translates between the hot-spot dialog's form and the instruction in the source text. Reading
 * looks an instruction up in a table by its name and first attribute; writing looks the same table
 * up by type. A clicked instruction is replaced where it stands, while a selection is wrapped in a
 * new hot spot, with an action clause if the form calls for one. Both ways return edits and change
 * nothing themselves.
 */
#include "authoring/markup/hot_spot_markup.h"

#include "authoring/markup/tag_writer.h"
#include "lib/markup/markup_scanner.h"
#include "platform/dos/ascii.h"

namespace vorn::authoring {
namespace {

struct InstructionForm {
  HotSpotType type;
  std::string_view name;
  std::string_view attribute;
};

// Of the rows with one type the first is written; of those with one instruction the first is shown.
constexpr InstructionForm kInstructions[] = {
    {HotSpotType::Message, "display", "message"},
    {HotSpotType::Frame, "display", "text"},
    {HotSpotType::Frame, "display", "textblk"},
    {HotSpotType::Plateshow, "display", "picture"},
    {HotSpotType::Program, "execute", "program"},
    {HotSpotType::Magnilens, "execute", "program"},
    {HotSpotType::PartNumber, "locate", "partno"},
    {HotSpotType::PlaySound, "play", "sound"},
    {HotSpotType::Exit, "exit", ""},
};

// Only the first attribute is compared: a display instruction that has its message second gets no
// type. The same goes for an instruction that is not in the table.
HotSpotForm FormOf(const TagRecord& instruction) {
  if (instruction.name == "EXIT") return {HotSpotType::Exit, ""};
  if (instruction.slots.empty()) return {};
  const AttributeSlot& first = instruction.slots.front();
  for (const InstructionForm& known : kInstructions) {
    if (EqualNoCase(known.name, instruction.name) && EqualNoCase(known.attribute, first.name)) {
      return {known.type, first.value};
    }
  }
  return {};
}

// "document", "document!label" and both behind a '!' lead to another document; any other text is a label in this one.
std::string FrameReferenceFor(std::string_view text) {
  // A plain "intro" is returned as it is, "book!intro" becomes "!book!intro" and "book.kdx"
  // becomes "!book.kdx". A text that already has the '!' in front comes out the same, so saving a
  // reference again does not add another.
  if (text.find_first_of("!/\\:$") == std::string_view::npos && !EndsWithNoCase(text, ".kdx")) return std::string(text);
  if (text.starts_with('!')) text.remove_prefix(1);
  const std::string_view document = TakeUntil(text, '!');
  return text.empty() ? Format("!%ls", document) : Format("!%ls!%ls", document, text);
}

// `old` is the instruction that this one replaces, if any.
Result<std::string> WriteInstruction(HotSpotType type, const std::string& text, const TagRecord& old, char startChar) {
  // For a new hot spot `old` is empty and has no type, so this is false.
  const bool sameType = FormOf(old).type == type;
  // The reader runs no instruction for a part number, so none is brought into a document.
  if (type == HotSpotType::PartNumber && !sameType) {
    return Error{
        "A part number hot spot has no action. Select a text such as \"PN 1234\" and define the hot spot with an empty "
        "link."};
  }
  // The result is used without a check, so the table needs a row for every HotSpotType.
  const InstructionForm& form = *std::ranges::find(kInstructions, type, &InstructionForm::type);
  std::vector<AttributeSlot> attributes;
  if (type != HotSpotType::Exit) {
    // The word in front is part of the program's value. Such an instruction is therefore read back
    // as type Program, with "magnilens " still leading the text.
    attributes.push_back({std::string(form.attribute), type == HotSpotType::Frame       ? FrameReferenceFor(text)
                                                       : type == HotSpotType::Magnilens ? "magnilens " + text
                                                                                        : text});
    // What the dialog has no field for, such as the TITLE of a message.
    if (sameType) attributes.insert(attributes.end(), old.slots.begin() + 1, old.slots.end());
  }
  return WriteTag(Format("%c?%ls", startChar, form.name), attributes, kSpacedOut);
}

// An empty frame link or part number is a complete form: the hot spot is written without an action
// clause.
bool NeedsNoAction(const HotSpotForm& form) {
  return form.text.empty() && (form.type == HotSpotType::Frame || form.type == HotSpotType::PartNumber);
}

// An empty frame link or part number is incomplete by this test too, so callers must ask
// NeedsNoAction first.
bool IsIncomplete(const HotSpotForm& form) {
  return !form.type || (form.text.empty() && form.type != HotSpotType::Exit);
}

Result<TextEdits> ReplaceInstruction(std::string_view source, const EditPlace& place, const HotSpotForm& form) {
  MarkupScanner scanner(source);
  const TagRecord& old = scanner.ParseInstruction(place.start);
  // Compared before the other checks, so that an instruction the dialog cannot show, which reads
  // as a form without a type, can be closed unchanged without an error.
  if (form == FormOf(old)) return TextEdits{};
  // The edit covers the instruction alone and could not take away the action clause around it.
  if (NeedsNoAction(form)) return Error{"You must delete the action clause first"};
  if (IsIncomplete(form)) return Error{};
  const Result<std::string> instruction = WriteInstruction(*form.type, form.text, old, place.markupStartChar);
  if (!instruction) return instruction.Failure();
  // The cursor still stands where ParseInstruction left it, behind the old instruction.
  return TextEdits{{place.start, scanner.ScanCursor(), *instruction}};
}

Result<TextEdits> WrapSelection(const EditPlace& place, const HotSpotForm& form) {
  const char c = place.markupStartChar;
  const TextEdit startTag = {place.start, place.start, Format("%cHOTSPOT>", c)};
  if (NeedsNoAction(form)) return TextEdits{{place.end, place.end, Format("%c/HOTSPOT>", c)}, startTag};
  if (IsIncomplete(form)) return Error{};
  const Result<std::string> instruction = WriteInstruction(*form.type, form.text, {}, c);
  if (!instruction) return instruction.Failure();
  const std::string action = Format("%caction>%ls%c/action>%c/hotspot>\r\n", c, *instruction, c, c);
  // The end of the selection comes first, so that inserting there does not shift the position of
  // the start tag.
  return TextEdits{{place.end, place.end, action}, startTag};
}

}  // namespace

HotSpotForm HotSpotForm::Read(std::string_view source, const EditPlace& place) {
  // A new hot spot starts as a message without text, which counts as incomplete until something is
  // typed.
  if (!place.fromTagColumn) return {HotSpotType::Message, ""};
  return FormOf(MarkupScanner(source).ParseInstruction(place.start));
}

Result<TextEdits> WriteHotSpot(std::string_view source, const EditPlace& place, const HotSpotForm& form) {
  return place.fromTagColumn ? ReplaceInstruction(source, place, form) : WrapSelection(place, form);
}

}  // namespace vorn::authoring
