#include "authoring/parser/label_list.h"

#include <algorithm>

#include "lib/markup/markup_scanner.h"

namespace vorn::authoring {

std::string ListFrameLabels(std::string_view text) {
  std::string list;
  MarkupScanner scanner(text);
  try {
    for (int number = 1; const TagRecord* frame = scanner.FindStartTag(scanner.ScanCursor(), "FRAME"); ++number) {
      list += Format("#%d\t%s\r\n", number, frame->GetAttributeValue("LABEL").value_or(""));
    }
  } catch (const MarkupError& error) {
    const auto line = std::ranges::count(text.substr(0, error.position), '\n') + 1;
    list += Format("The list ends here: the markup in line %d is malformed (%s).\r\n", line, error.what());
  }
  return list.empty() ? "The document has no frames.\r\n" : list;
}

}  // namespace vorn::authoring
