// The source of a frame laid out in lines: the text for the editor, and the markup for the tag column beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/markup/markup_scanner.h"
#include "lib/markup/style_sheet.h"
#include "platform/gui/font.h"

namespace vorn::authoring {

// What the editor shows for a tab and for a line end. The text itself keeps its bytes.
constexpr char kTabMark = '\xAC';
constexpr char kLineEndMark = '\xAB';

constexpr ColorCode kPlainTagColor = 0;
constexpr ColorCode kStylelessTagColor = 1;
constexpr ColorCode kHotSpotTagColor = 3;

struct ViewTag {
  MarkupKind kind = MarkupKind::StartTag;
  std::string name;
  std::string label;  // "<P...>"
  size_t start = 0;
  size_t end = 0;
  char markupStartChar = kDefaultMarkupStartChar;
  int depth = 0;
  ColorCode color = kPlainTagColor;
};

struct ViewLine {
  size_t start = 0;  // In front of the markup that leads the line.
  size_t end = 0;    // The next line's start.
  std::optional<ViewTag> tag = std::nullopt;
  bool holdsDeclaration = false;
  bool wrapped = false;  // The next line continues it.
  std::string text = {};
  // The position of the caret in front of each character of the text and, when markup ends the line, behind the last.
  // The line of the frame's end tag has none.
  std::vector<size_t> stops = {};
};

// At least one line, and none behind the end tag of the first frame. Malformed markup is laid out as text, so that the
// author can see and mend it.
std::vector<ViewLine> LayOutRevisableView(std::string_view source, const StyleSheet& styles, const Font& font,
                                          int width);

}  // namespace vorn::authoring
