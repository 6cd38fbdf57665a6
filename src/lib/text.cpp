/*
 * Compares, searches, parses and formats text held in views that need no terminator. The
 * comparisons and the number parsing read through CharAt, which gives a 0 past the end, so they
 * stop there as in a C string. ReadTextLine uses up its input, moving the caller's view past what
 * it took.
 */
#include "lib/text.h"

#include <iomanip>
#include <sstream>

namespace vorn {
namespace {

char CharAt(std::string_view text, size_t index) { return index < text.size() ? text[index] : '\0'; }

template <typename Fold>
int CompareFolded(std::string_view a, std::string_view b, size_t n, Fold fold) {
  for (size_t i = 0; i < n; ++i) {
    const char x = CharAt(a, i);
    const char y = CharAt(b, i);
    // The fold decides only whether the characters differ; the result is the difference of the
    // unfolded ones as signed bytes. So 'a' against 'B' gives 97 - 66 = 31 even without case, and
    // bytes from 0x80 up come before ASCII.
    if (fold(x) != fold(y)) return static_cast<signed char>(x) - static_cast<signed char>(y);
    if (x == '\0') break;
  }
  return 0;
}

}  // namespace

int CompareStringN(std::string_view a, std::string_view b, size_t n) {
  return CompareFolded(a, b, n, [](char c) { return c; });
}

int CompareNoCaseN(std::string_view a, std::string_view b, size_t n) {
  return CompareFolded(a, b, n, [](char c) { return UpperCase(c); });
}

std::optional<size_t> FindChar(std::string_view text, char c) {
  const size_t position = text.find(c);
  if (position == std::string_view::npos) return std::nullopt;
  return position;
}

std::string& DeleteLeadingChars(std::string& text, size_t n) { return text.erase(0, n); }

std::string& PrependString(std::string& text, std::string_view start) { return text.insert(0, start); }

size_t StringLength(std::string_view text) { return FindChar(text, '\0').value_or(text.size()); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty from leaves the text as it is. Inserted text is not searched again: replacing "aa" by
  // "a" turns "aaa" into "aa".
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

int32_t ParseDecimal(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  uint32_t value = 0;
  for (size_t i = 0; IsDigit(CharAt(text, i)); ++i) value = value * 10 + static_cast<uint32_t>(text[i] - '0');
  // Negating as unsigned lets -2147483648 through without signed overflow; larger numbers wrap.
  return static_cast<int32_t>(negative ? 0 - value : value);
}

// The cut comes before the trimming, so leading blanks use up part of the 11 characters. A value
// beyond 16 bits wraps: 40000 gives -25536.
int16_t ParseNumber(std::string_view text) { return static_cast<int16_t>(ParseDecimal(text.substr(0, 11))); }

std::string FormatDouble(double value, int decimals) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::showpoint << std::setprecision(decimals) << value;
  std::string text = out.str();
  // 0.5 with two decimals becomes .50, and -0.25 becomes -.25.
  if (text.starts_with("0.") || text.starts_with("-0.")) text.erase(text.find('0'), 1);
  return text;
}

std::optional<std::string> ReadTextLine(std::string_view& content, size_t size) {
  // At most size - 1 characters are taken, so a longer line comes in pieces; size must be at least
  // 2 to make progress.
  std::string_view piece = content.substr(0, size - 1);
  const size_t pieceSize = piece.size();
  std::string line(TakeUntil(piece, '\n'));
  const bool ended = line.size() < pieceSize;
  content.remove_prefix(pieceSize - piece.size());
  std::erase(line, '\r');
  // An empty line that had its line feed is still a line; only used-up content gives nothing.
  if (line.empty() && !ended && content.empty()) return std::nullopt;
  return line;
}

}  // namespace vorn
