#include "platform/dos/code_page.h"

namespace vorn {
namespace {

// Bytes 0x80 to 0x9F; all others equal their code points.
constexpr unsigned kFirstSpecial = 0x80;
constexpr std::u16string_view kSpecials =
    u"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
    u"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

constexpr bool IsSpecial(char32_t code) { return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size(); }

}  // namespace

char16_t ToCodePoint(char byte) {
  const char16_t code = static_cast<unsigned char>(byte);
  return IsSpecial(code) ? kSpecials[code - kFirstSpecial] : code;
}

std::optional<char> FromCodePoint(char32_t codePoint) {
  if (codePoint < 0x100 && !IsSpecial(codePoint)) return static_cast<char>(codePoint);
  if (codePoint > 0xFFFF) return std::nullopt;
  const size_t index = kSpecials.find(static_cast<char16_t>(codePoint));
  if (index == std::u16string_view::npos) return std::nullopt;
  return static_cast<char>(kFirstSpecial + index);
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    const unsigned code = ToCodePoint(byte);
    if (code < 0x80) {
      utf8 += byte;
      continue;
    }
    if (code < 0x800) {
      utf8 += static_cast<char>(0xC0 | code >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | code >> 12);
      utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  }
  return utf8;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string text;
  for (size_t i = 0; i < utf8.size();) {
    char32_t code = static_cast<unsigned char>(utf8[i++]);
    const int following = code < 0x80 ? 0 : code < 0xE0 ? 1 : 2;
    if (following > 0) code &= 0x3FU >> following;
    for (int n = 0; n < following && i < utf8.size(); ++n) code = code << 6 | (utf8[i++] & 0x3FU);
    const std::optional<char> byte = FromCodePoint(code);
    if (!byte) return std::nullopt;
    text += *byte;
  }
  // Malformed and overlong sequences do not survive the way back.
  if (ToUtf8(text) != utf8) return std::nullopt;
  return text;
}

std::string ShownUtf8(std::string_view utf8) {
  std::string shown;
  for (size_t i = 0; i < utf8.size();) {
    size_t length = 1;
    while (i + length < utf8.size() && (static_cast<unsigned char>(utf8[i + length]) & 0xC0U) == 0x80U) ++length;
    shown += FromUtf8(utf8.substr(i, length)).value_or("?");
    i += length;
  }
  return shown;
}

}  // namespace vorn
