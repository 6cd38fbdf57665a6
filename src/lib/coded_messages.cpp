/*
 * Looks up a message by its code in messages.err and fills in the arguments. Each line is
 * unescaped before it is compared, and the first match goes to FormatList. Failures also come back
 * as displayable text, so callers need no separate error path.
 */
#include "lib/coded_messages.h"

#include "lib/text.h"

namespace vorn {
namespace {

constexpr size_t kLineSize = 128;

// A backslash at the very end stands for itself.
std::string Unescape(std::string_view line) {
  std::string text;
  for (size_t i = 0; i < line.size(); ++i) {
    // The second test also keeps the step to the escaped character below within the line.
    if (line[i] != '\\' || i + 1 == line.size()) {
      text += line[i];
      continue;
    }
    const char escaped = line[++i];
    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
  }
  return text;
}

}  // namespace

std::string CodedMessageText(const FileSystem& files, std::string_view applDir, std::string_view code,
                             std::span<const FormatArgument> arguments) {
  const std::string path = Format("%ls/programs/messages.err", applDir);
  const Result<std::string> content = files.Read(path);
  if (!content) return Format("Unable to open error message file, %ls\nError Code is: %ls", path, code);

  std::string_view rest = *content;
  while (const std::optional<std::string> line = ReadTextLine(rest, kLineSize)) {
    // This is a prefix match, so a code "F000" would already stop at a line starting with "F0003".
    // The code stays part of the text that is returned.
    if (const std::string format = Unescape(*line); format.starts_with(code)) return FormatList(format, arguments);
  }
  return Format("Error Code %ls not found in error message file", code);
}

}  // namespace vorn
