#include "reader/search/search_key.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "lib/markup/markup_scanner.h"
#include "platform/dos/ascii.h"

namespace vorn::reader {
namespace {

// Sixteen characters that are compared at once. A comparison leaves 0xFF where it holds and 0 elsewhere.
using Block = uint8_t __attribute__((vector_size(16)));

constexpr uint8_t kCaseBit = 'a' - 'A';
constexpr uint8_t kAllBits = 0xFF;

Block LoadBlock(const char* text) {
  Block block;
  std::memcpy(&block, text, sizeof block);
  return block;
}

// The size of the block when no lane is set.
size_t FirstSetLane(Block lanes) {
  const auto before = [](uint64_t half) {
    return (std::endian::native == std::endian::little ? std::countr_zero(half) : std::countl_zero(half)) / 8;
  };
  const auto [low, high] = std::bit_cast<std::array<uint64_t, 2>>(lanes);
  if ((low | high) == 0) return sizeof lanes;
  return low != 0 ? before(low) : sizeof low + before(high);
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the item, less its opening character, begins like `?set markupst`.
bool SetsMarkupStartChar(std::string_view item) {
  constexpr std::string_view kName = "?set";
  return item.size() > kName.size() && StartsWithNoCase(item, kName) &&
         StartsWithNoCase(item.substr(kName.size() + 1), "markupst");
}

// Gives the position behind the item that opens at `position`, and follows a change of the markup start character.
size_t SkipMarkup(std::string_view frame, size_t position, char& markupStartChar) {
  const size_t close = frame.find('>', position + 1);
  if (close == std::string_view::npos) return frame.size();
  const std::string_view item = frame.substr(position + 1, close - position);
  if (SetsMarkupStartChar(item)) {
    if (const size_t quote = item.find_first_of("'\""); quote != item.npos) markupStartChar = item[quote + 1];
  }
  return close + 1;
}

}  // namespace

SearchKey::SearchKey(std::string_view typed, MatchRules rules) {
  for (size_t code = 0; code < folded_.size(); ++code) {
    const char c = static_cast<char>(code);
    folded_[code] = rules.caseSensitive ? c : UpperCase(c);
    ignored_[code] = rules.ignoreWhiteSpace ? IsWhiteSpace(c) : c == '\n';
  }
  if (typed.empty()) return;
  for (const char c : typed.substr(0, kLongestSearchKey)) {
    if (!rules.ignoreWhiteSpace || !IsWhiteSpace(c)) wanted_ += Fold(c);
  }
  first_ = Fold(typed[0]);
  second_ = wanted_[wanted_.starts_with(first_) ? 1 : 0];
}

std::vector<size_t> SearchKey::FindIn(std::string_view frame, size_t most) const {
  std::vector<size_t> offsets;
  if (first_ == '\0') return offsets;
  char markupStartChar = kDefaultMarkupStartChar;
  size_t position = 0;
  while (offsets.size() < most && (position = NextCandidate(frame, position, markupStartChar)) < frame.size()) {
    if (frame[position] == markupStartChar) {
      position = SkipMarkup(frame, position, markupStartChar);
      continue;
    }
    const bool begins = Fold(frame[position]) == first_;
    if (begins && MatchKeyAt(frame, position, markupStartChar)) {
      offsets.push_back(position++);
    } else {
      // From each further blank of a run, a key that begins with an ignored one would fail in the same way.
      position = begins && IsIgnored(first_) ? SkipIgnored(frame, position, markupStartChar) : position + 1;
    }
  }
  return offsets;
}

// Passes what can be neither markup nor the start of a match. It may stop too early, but never too late: a match needs
// the key's first character, followed by its second or by something that the comparison skips.
size_t SearchKey::NextCandidate(std::string_view frame, size_t position, char markupStartChar) const {
  const auto markup = static_cast<uint8_t>(markupStartChar);
  const uint8_t first = first_ | kCaseBit;
  const uint8_t ignoredBits = second_ == '\0' ? kAllBits : kCaseBit;
  const uint8_t second = second_ | ignoredBits;
  while (position + sizeof(Block) < frame.size()) {
    const Block here = LoadBlock(&frame[position]);
    const Block next = LoadBlock(&frame[position + 1]);
    const auto goesOn = ((next | ignoredBits) == second) | (next <= ' ') | (next == markup);
    const size_t passed =
        FirstSetLane(std::bit_cast<Block>((here == markup) | (((here | kCaseBit) == first) & goesOn)));
    if (passed < sizeof(Block)) return position + passed;
    position += sizeof(Block);
  }
  return position;
}

// Gives the position of the next character that is compared, or the frame's size.
size_t SearchKey::SkipIgnored(std::string_view frame, size_t position, char& markupStartChar) const {
  while (position < frame.size() && (frame[position] == markupStartChar || IsIgnored(frame[position]))) {
    position = frame[position] == markupStartChar ? SkipMarkup(frame, position, markupStartChar) : position + 1;
  }
  return position;
}

bool SearchKey::MatchKeyAt(std::string_view frame, size_t position, char markupStartChar) const {
  for (const char wanted : wanted_) {
    // Most comparisons end at characters that are neither markup nor ignored, and need no call.
    if (position == frame.size() || frame[position] == markupStartChar || IsIgnored(frame[position])) {
      position = SkipIgnored(frame, position, markupStartChar);
      if (position == frame.size()) return false;
    }
    const char c = frame[position++];
    if (Fold(c == '\r' ? ' ' : c) != wanted) return false;
  }
  return true;
}

}  // namespace vorn::reader
