#include "authoring/document_check.h"

#include "lib/markup/frames_array.h"
#include "lib/markup/markup_scanner.h"
#include "lib/markup/style_sheet.h"

namespace vorn::authoring {
namespace {

std::optional<DocumentFault> FindStructureFault(Host& host, std::string_view text) {
  MarkupScanner scanner(text);
  int frames = 0;
  while (scanner.FindStartTag(scanner.ScanCursor(), "FRAME")) ++frames;
  if (frames == 0) return DocumentFault{"The document would have no frame left."};
  if (frames > kMostFrames) return DocumentFault{Format("The document would have more than %d frames.", kMostFrames)};

  const TagRecord* fileTag = scanner.FindStartTag(0, "FILE");
  if (!fileTag) return DocumentFault{"The document would have no FILE tag."};
  // The default sheet stands in for a missing one, but not for a file of another kind.
  const std::optional<std::string_view> sheet = fileTag->GetAttributeValue("STYLE");
  if (sheet && host.Files().Exists(*sheet) && !StyleSheet().LoadStyleSheet(host, *sheet)) {
    return DocumentFault{Format("%ls is not a style sheet.", *sheet)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<DocumentFault> FindDocumentFault(Host& host, std::string_view text) {
  try {
    return FindStructureFault(host, text);
  } catch (const MarkupError& error) {
    return DocumentFault{Format("The markup is malformed (%ls).", error.what()), error.position};
  }
}

}  // namespace vorn::authoring
