// Windows-1252, the encoding of all our text, and its conversion to and from Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// Every byte has a code point (the five unassigned ones keep their numbers), so a round trip loses nothing.
char16_t ToCodePoint(char byte);
std::optional<char> FromCodePoint(char32_t codePoint);

// Why a name from the host is refused, as a message gives it.
constexpr std::string_view kNotInCodePage =
    "the name holds a character that Windows-1252, the character set of the suite, lacks";

std::string ToUtf8(std::string_view text);
// None when the input is malformed or holds a character that the code page lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);
// For a message only: each character that the code page lacks becomes '?'.
std::string ShownUtf8(std::string_view utf8);

}  // namespace vorn
