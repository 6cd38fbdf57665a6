// What the reader asks the search for. The enums' numbers are those of the dialog's buttons.
#pragma once

#include <string>

namespace vorn::reader {

constexpr size_t kLongestSearchKey = 63;

enum class SearchScope { Frame = 1933, Domain = 1934, File = 1935 };
// Nor asks for the primary key without the secondary one.
enum class SearchOperator { And = 1940, Or = 1941, Xor = 1942, Nor = 1943 };

struct MatchRules {
  bool caseSensitive = false;
  bool ignoreWhiteSpace = true;
};

struct SearchSettings {
  MatchRules rules;
  SearchScope scope = SearchScope::File;
  SearchOperator combination = SearchOperator::And;
  std::string primaryKey;
  std::string secondaryKey;  // Empty for none.
};

}  // namespace vorn::reader
