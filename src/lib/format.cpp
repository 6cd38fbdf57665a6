/*
 * Expands printf-like formats from typed arguments, so a mismatch between conversion and argument
 * cannot misread memory. FormatList copies the literal text and, at each '%', has TakeConversion
 * parse the specification; FieldText then renders one argument, through NumberText if it is a
 * number, and pads it to the width.
 */
#include "lib/format.h"

#include <array>
#include <charconv>
#include <optional>

#include "platform/dos/ascii.h"

namespace vorn {
namespace {

// Caps widths and precisions while their digits are read: "%99999d" gives 9, 99, 999, then stays
// at 1024. This rules out both overflow and enormous padding.
constexpr size_t kWidestField = 1024;

struct Conversion {
  bool leftAligned = false;
  bool zeroPadded = false;
  bool prefixed = false;
  size_t width = 0;
  // Absent means no limit, while "%.s" sets 0 and yields an empty text.
  std::optional<size_t> precision;
  char type = '\0';
};

bool TakeChar(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

size_t TakeSize(std::string_view& text) {
  size_t size = 0;
  for (; !text.empty() && IsDigit(text[0]); text.remove_prefix(1)) {
    size = std::min(kWidestField, size * 10 + static_cast<size_t>(text[0] - '0'));
  }
  return size;
}

// Takes what follows a '%'.
Conversion TakeConversion(std::string_view& text) {
  Conversion conversion;
  for (; !text.empty() && (text[0] == '-' || text[0] == '0' || text[0] == '#'); text.remove_prefix(1)) {
    conversion.leftAligned |= text[0] == '-';
    conversion.zeroPadded |= text[0] == '0';
    conversion.prefixed |= text[0] == '#';
  }
  conversion.width = TakeSize(text);
  if (TakeChar(text, '.')) conversion.precision = TakeSize(text);
  // Just one 'l' is skipped; in "%lld" the second becomes the type, which is unknown, so the text
  // stays as written.
  TakeChar(text, 'l');
  if (!text.empty()) {
    conversion.type = text[0];
    text.remove_prefix(1);
  }
  return conversion;
}

std::string NumberText(int64_t number, const Conversion& conversion) {
  if (conversion.type == 'c') return {static_cast<char>(number)};
  const bool hexadecimal = LowerCase(conversion.type) == 'x';
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude no
  // int64_t can hold.
  const uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  std::array<char, 20> buffer{};
  const std::string digits(buffer.data(),
                           std::to_chars(buffer.begin(), buffer.end(), magnitude, hexadecimal ? 16 : 10).ptr);

  std::string text = number < 0 ? "-" : "";
  if (hexadecimal && conversion.prefixed) text += "0x";
  // Zeros go between sign or prefix and digits: for -42 with "%05d" the length is 5, the text
  // grows to "-00", and the digits make it "-0042". Hexadecimal keeps the sign too, so -255 with
  // "%x" is "-ff".
  size_t length = text.size() + std::max(digits.size(), conversion.precision.value_or(0));
  if (conversion.zeroPadded && !conversion.leftAligned) length = std::max(length, conversion.width);
  text.resize(length - digits.size(), '0');
  text += digits;
  return conversion.type == 'X' ? UpperCase(text) : text;
}

std::string FieldText(const FormatArgument& argument, const Conversion& conversion) {
  // The argument's own type decides here, so a string under "%d" is still shown as a string.
  const auto* given = std::get_if<std::string_view>(&argument.Value());
  const std::string text = given ? std::string(given->substr(0, conversion.precision.value_or(given->size())))
                                 : NumberText(std::get<int64_t>(argument.Value()), conversion);
  // The min keeps the unsigned subtraction from wrapping when the text is wider than the field.
  const std::string padding(conversion.width - std::min(conversion.width, text.size()), ' ');
  return conversion.leftAligned ? text + padding : padding + text;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  constexpr std::string_view kTypes = "scdiuxX";
  std::string text;
  for (size_t percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
    text += format.substr(0, percent);
    const std::string_view fromPercent = format.substr(percent);
    // Only the remaining format is searched again, so a '%' inside an inserted argument is never
    // expanded.
    format.remove_prefix(percent + 1);
    const Conversion conversion = TakeConversion(format);
    if (conversion.type == '%') {
      text += '%';
    } else if (arguments.empty() || kTypes.find(conversion.type) == std::string_view::npos) {
      // The difference in lengths is what TakeConversion consumed, so "%5q" is copied back whole
      // and no argument is used up. A lone '%' at the end, with type '\0', also lands here.
      text += fromPercent.substr(0, fromPercent.size() - format.size());
    } else {
      text += FieldText(arguments.front(), conversion);
      arguments = arguments.subspan(1);
    }
  }
  return text.append(format);
}

}  // namespace vorn
