// The formatting of one element, as style sheets store it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/dos/bytes.h"

namespace vorn {

enum StyleFlags : uint16_t {
  StyleShared = 0x01,       // Several records have this name.
  StyleHidden = 0x02,       // The content is not drawn.
  StyleFill = 0x04,         // A CR counts as a blank.
  StyleNewLine = 0x08,      // The element starts on a new line.
  StyleColumnStart = 0x10,  // The first column of a row; the right indent is its width.
  StyleColumnNext = 0x20,   // A further column, starting at the top of the row.
  StyleAutoClose = 0x40,    // A start tag of the same name ends the element.
};

// A file may hold other values than those named.
enum class FontFamily : int16_t { TmsRmn = 0, Helv = 1, Courier = 2, Symbol = 3, Script = 4 };
enum class Alignment : int16_t { Left = 0, Centre = 1, Right = 2 };
using ColorCode = int16_t;

// Lengths are in style units, except the font height, which is the height of a character cell in pixels.
struct StyleRecord {
  static constexpr size_t kSize = 240;
  static constexpr size_t kShortSize = 200;
  static constexpr size_t kLegacySize = 256;
  static constexpr size_t kLeadInOffset = 112;
  static constexpr size_t kLegacyLeadInOffset = 58;
  static constexpr size_t kLeadInWidth = 81;

  std::string name;
  std::string context;  // The style of the enclosing element; empty for any.
  FontFamily fontFamily = FontFamily::TmsRmn;
  int16_t fontStyleBits = 0;
  ColorCode backgroundColor = 0;
  ColorCode textColor = 0;
  int16_t fontHeight = 0;
  int16_t extraLineSpacing = 0;
  int16_t spaceBefore = 0;
  int16_t spaceAfter = 0;
  int16_t leftIndent = 0;
  int16_t rightIndent = 0;
  int16_t firstLineIndent = 0;
  std::array<int16_t, 10> tabStops{};
  Alignment alignment = Alignment::Left;
  uint16_t flags = 0;
  std::string leadIn;

  bool Has(StyleFlags flag) const { return (flags & flag) != 0; }
  bool operator==(const StyleRecord&) const = default;

  // Each takes one whole record: of kSize or kShortSize bytes, or of kLegacySize.
  static StyleRecord Read(std::string_view bytes);
  static StyleRecord ReadLegacy(std::string_view bytes);
  void Write(ByteWriter& out) const;
};

}  // namespace vorn
