// Comparing, cutting and converting texts. Case folding and character classes are in platform/dos/ascii.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/ascii.h"

namespace vorn {

// What a field of n characters keeps of a text.
inline std::string CopyStringN(std::string_view text, size_t n) { return std::string(text.substr(0, n)); }

// The difference of the first differing characters as signed bytes, so bytes from 128 up sort first; a text ends in 0.
int CompareStringN(std::string_view a, std::string_view b, size_t n);
// 0 when the texts differ at most in case, else the difference of the first differing characters as stored.
int CompareNoCaseN(std::string_view a, std::string_view b, size_t n);
inline int CompareNoCase(std::string_view a, std::string_view b) { return CompareNoCaseN(a, b, std::string::npos); }

std::optional<size_t> FindChar(std::string_view text, char c);
std::string& DeleteLeadingChars(std::string& text, size_t n);
std::string& PrependString(std::string& text, std::string_view start);
// The length of a text that may hold its terminating NUL.
size_t StringLength(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// White space, a sign and decimal digits up to the first other character; 0 without digits. Wraps like a register.
int32_t ParseDecimal(std::string_view text);
// A numeric attribute value: the first 11 characters as a 16-bit number.
int16_t ParseNumber(std::string_view text);

// Fixed decimals, and no digit before the point of a value below 1: "-.05".
std::string FormatDouble(double value, int decimals);

// Takes the next line from a file's content, without CR and LF. A line longer than size - 1 bytes comes in pieces.
std::optional<std::string> ReadTextLine(std::string_view& content, size_t size);

}  // namespace vorn
