// Finds a key in the character data of a frame, with the markup left out.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "reader/search/search_settings.h"

namespace vorn::reader {

class SearchKey {
 public:
  SearchKey(std::string_view typed, MatchRules rules);

  // The offsets of the first occurrences, which may overlap. An empty key has none.
  std::vector<size_t> FindIn(std::string_view frame, size_t most) const;
  bool OccursIn(std::string_view frame) const { return !FindIn(frame, 1).empty(); }

 private:
  char Fold(char c) const { return folded_[static_cast<unsigned char>(c)]; }
  bool IsIgnored(char c) const { return ignored_[static_cast<unsigned char>(c)]; }
  size_t NextCandidate(std::string_view frame, size_t position, char markupStartChar) const;
  size_t SkipIgnored(std::string_view frame, size_t position, char& markupStartChar) const;
  bool MatchKeyAt(std::string_view frame, size_t position, char markupStartChar) const;

  // Looked up for every character that a comparison meets, so they are tables.
  std::array<char, 256> folded_{};
  std::array<bool, 256> ignored_{};
  char first_ = '\0';   // As typed, even when it is white space that is ignored.
  char second_ = '\0';  // What a match collects next; NUL when it is complete.
  std::string wanted_;  // Folded, and without ignored white space.
};

}  // namespace vorn::reader
