// Windows-1252, the encoding of all our text, and its conversion to and from Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// Every byte has a code point (the five unassigned ones keep their numbers), so a round trip loses nothing.
char16_t ToCodePoint(char byte);
std::optional<char> FromCodePoint(char32_t codePoint);

std::string ToUtf8(std::string_view text);
// None when the input is malformed or holds a character that the code page lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);

}  // namespace vorn
