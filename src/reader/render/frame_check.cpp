/*
 * Walks a frame's markup with a scanner and a style stack but no painter, and answers with the
 * first fault it meets. The scanner has no host here, so malformed markup arrives as a thrown
 * MarkupError, while a full stack is signalled by the return value.
 */
#include "reader/render/frame_check.h"

#include "lib/markup/set_instruction.h"
#include "reader/render/style_stack.h"

namespace vorn::reader {
namespace {

// Follows the open elements as the painter does. Those under a condition may never open, so they do not count.
bool OverflowsStyleStack(MarkupScanner& scanner, size_t start, const StyleSheet& sheet) {
  const StyleRecord outside;
  StyleStack styles(sheet, outside);
  bool conditional = false;
  for (auto item = scanner.FindNextMarkup(start); item; item = scanner.FindNextMarkup(scanner.ScanCursor())) {
    if (scanner.LastMarkupKind() == MarkupKind::Declaration) {
      scanner.SkipDeclaration(*item);
    } else if (scanner.LastMarkupKind() == MarkupKind::Instruction) {
      const TagRecord& instruction = scanner.ParseInstruction(*item);
      ApplySet(instruction, scanner);
      // IF sets the flag, ENDIF clears it and ELSE leaves it, so start tags in both branches are
      // passed over.
      conditional = instruction.name == "IF" || (conditional && instruction.name != "ENDIF");
    } else if (scanner.LastMarkupKind() == MarkupKind::EndTag) {
      const std::string_view name = scanner.ParseEndTag(*item).value_or("");
      if (name == "FRAME") break;
      styles.PopStylesTo(name);
    } else if (const std::string& name = scanner.ParseStartTag(*item).name; !conditional) {
      // An auto-closing element ends where the next of its name starts, so a long row of them
      // takes one place on the stack and not one each.
      if (styles.CurrentStyle().name == name && styles.CurrentStyle().Has(StyleAutoClose)) styles.PopStyle();
      if (styles.PushStyleByName(name) == StyleStack::Push::Full) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<MarkupError> FindFrameFault(std::string_view text, size_t start, const StyleSheet& sheet) {
  MarkupScanner scanner(text);
  try {
    if (!OverflowsStyleStack(scanner, start, sheet)) return std::nullopt;
  } catch (const MarkupError& error) {
    return error;
  }
  // The walk returned right after parsing the tag that did not fit, so the scanner's cursor still
  // marks the place.
  return MarkupError(
      Format("More than %d styled elements are open at once.\nLook for missing end tags.", StyleStack::kDeepest),
      scanner.ScanCursor() - 1);
}

}  // namespace vorn::reader
