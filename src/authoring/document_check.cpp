/*
 * Tries out a changed text by walking its markup and reports the first fault found in words.
 * CheckDocument looks for NUL bytes, then has CheckMarkup collect the frame starts, find the FILE
 * tag and load its style sheet. CheckFrame then follows the open elements of the frames that the
 * changed range touches. Markup errors thrown on the way are caught in CheckDocument and become
 * the same kind of message.
 */
#include "authoring/document_check.h"

#include "authoring/set_instruction.h"
#include "lib/coded_messages.h"
#include "lib/markup/frames_array.h"
#include "reader/render/style_stack.h"

namespace vorn::authoring {
namespace {

// Shows the author the text in front of the place.
Error FaultAt(std::string_view text, size_t position, std::string_view message) {
  // The excerpt ends with the byte at the position itself. For position 99 in a long text it
  // covers bytes 40 to 99; for position 9 it is just the first 10 bytes.
  constexpr size_t kExcerptLength = 60;
  const size_t end = std::min(position + 1, text.size());
  const size_t length = std::min(end, kExcerptLength);
  return {Format("%ls\n\nThe fault is at the end of:\n...%ls", message, text.substr(end - length, length))};
}

// An error without an argument carries its finished text. With one, what() is the code of a
// message into which the argument is put.
std::string MessageOf(const Host& host, const MarkupError& error) {
  if (!error.argument) return error.what();
  const FormatArgument arguments[] = {*error.argument};
  return CodedMessageText(host.Files(), host.ApplDir(), error.what(), arguments);
}

// A file that cannot be read is parsed as empty text.
std::optional<StyleSheet> ReadSheet(const Host& host, std::string_view path) {
  return StyleSheet::Parse(host.Files().Read(path).ValueOr(""));
}

// The default sheet stands in for a missing one, but not for a file of another kind.
Result<StyleSheet> ReadFileSheet(const Host& host, const TagRecord& fileTag) {
  std::string path(fileTag.GetAttributeValue("STYLE").value_or(""));
  if (!host.Files().Exists(path)) path = host.InstallPath("styles/DEFAULT.STY");
  std::optional<StyleSheet> sheet = ReadSheet(host, path);
  // The path may have been replaced by the default, so the message names the file that was really
  // tried.
  if (!sheet) return Error{Format("The style sheet %ls cannot be loaded.", path)};
  return *std::move(sheet);
}

// Follows the open elements as the painter does. Those under a condition may never open, so they do not count.
Status CheckFrame(std::string_view text, size_t start, const StyleSheet& sheet) {
  const StyleRecord outside;
  reader::StyleStack styles(sheet, outside);
  MarkupScanner scanner(text);
  bool conditional = false;
  for (auto item = scanner.FindNextMarkup(start); item; item = scanner.FindNextMarkup(scanner.ScanCursor())) {
    if (scanner.LastMarkupKind() == MarkupKind::Declaration) {
      scanner.SkipDeclaration(*item);
    } else if (scanner.LastMarkupKind() == MarkupKind::Instruction) {
      const TagRecord& instruction = scanner.ParseInstruction(*item);
      ApplySet(instruction, scanner);
      // IF sets the flag, other instructions leave it as it is, and ENDIF clears it.
      conditional = instruction.name == "IF" || (conditional && instruction.name != "ENDIF");
    } else if (scanner.LastMarkupKind() == MarkupKind::EndTag) {
      const std::string_view name = scanner.ParseEndTag(*item).value_or("");
      if (name == "FRAME") break;
      styles.PopStylesTo(name);
    } else if (const std::string& name = scanner.ParseStartTag(*item).name; !conditional) {
      // A self-closing element ends where the next of its name starts, so a run of them takes up
      // one level and does not fill the stack.
      if (styles.CurrentStyle().name == name && styles.CurrentStyle().Has(StyleAutoClose)) styles.PopStyle();
      if (styles.PushStyleByName(name) != reader::StyleStack::Push::Full) continue;
      // The cursor is behind the tag just parsed, so one less is its last byte and the excerpt
      // ends with the whole tag.
      return FaultAt(text, scanner.ScanCursor() - 1,
                     Format("More than %d styled elements are open at once.\nLook for missing end tags.",
                            reader::StyleStack::kDeepest));
    }
  }
  return {};
}

Result<std::vector<size_t>> CheckMarkup(const Host& host, std::string_view text, size_t from, size_t to) {
  MarkupScanner scanner(text);
  std::vector<size_t> starts;
  while (scanner.FindStartTag(scanner.ScanCursor(), "FRAME")) starts.push_back(scanner.TagStart());
  if (starts.empty()) return Error{"The document would have no frame left."};
  if (starts.size() > kMostFrames) return Error{Format("The document would have more than %d frames.", kMostFrames)};

  // The search for frames has moved the cursor to the end, so this one starts again from 0.
  const TagRecord* fileTag = scanner.FindStartTag(0, "FILE");
  if (!fileTag) return Error{"The document would have no FILE tag."};
  const Result<StyleSheet> fileSheet = ReadFileSheet(host, *fileTag);
  if (!fileSheet) return fileSheet.Failure();

  for (size_t i = 0; i < starts.size() && starts[i] < to; ++i) {
    // A frame reaches to the start of the next. With starts 100, 300 and 500 and the range 320 to
    // 350, the first is skipped, the second is checked, and the third ends the loop.
    if (i + 1 < starts.size() && starts[i + 1] <= from) continue;
    const std::optional<std::string_view> own = scanner.ParseStartTag(starts[i]).GetAttributeValue("STYLE");
    // A frame's own sheet that does not parse gives way to the sheet of the file.
    const std::optional<StyleSheet> ownSheet = own ? ReadSheet(host, *own) : std::nullopt;
    if (Status frame = CheckFrame(text, starts[i], ownSheet ? *ownSheet : *fileSheet); !frame) return frame.Failure();
  }
  return starts;
}

}  // namespace

Result<std::vector<size_t>> CheckDocument(const Host& host, std::string_view text, size_t from, size_t to) {
  // Cutting at to, rather than at from as well, bounds the search while offsets still count from
  // the start of the text.
  if (text.substr(0, to).find('\0', from) != std::string_view::npos) {
    return Error{"The text holds a NUL byte, which would hide all that follows it."};
  }
  try {
    return CheckMarkup(host, text, from, to);
  } catch (const MarkupError& error) {
    return FaultAt(text, error.position, MessageOf(host, error));
  }
}

}  // namespace vorn::authoring
