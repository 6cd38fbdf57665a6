/*
 * Evaluates a condition by splitting it at white space into operands and an operator, then looking
 * up the sign of one comparison in the operator's row. The first two operands count and further
 * ones are ignored; of several operators the last wins. Variables are replaced after the
 * splitting, so a value with spaces stays one operand.
 */
#include "reader/render/condition.h"

#include <vector>

#include "lib/text.h"

namespace vorn::reader {
namespace {

constexpr size_t kLongestValue = 31;

// With its result for each order of the operands.
struct Operator {
  std::string_view word;
  std::string_view symbol;
  bool less;
  bool equal;
  bool greater;
};

constexpr Operator kOperators[] = {
    {"lt", "<", true, false, false}, {"le", "<=", true, true, false}, {"eq", "==", false, true, false},
    {"ge", ">=", false, true, true}, {"gt", ">", false, false, true}, {"ne", "!=", true, false, true},
};

const Operator* FindOperator(std::string_view token) {
  for (const Operator& candidate : kOperators) {
    if (EqualNoCase(token, candidate.word) || token == candidate.symbol) return &candidate;
  }
  return nullptr;
}

// Both are folded first: the sign of a difference as stored would put "B" before "a".
int Compare(const std::string& a, const std::string& b) {
  // A number needs a leading digit, so "-5" is compared as text. As numbers 10 is greater than 9;
  // as texts it would be less.
  if (!a.empty() && IsDigit(a[0])) return ParseNumber(a) - ParseNumber(b);
  // The length makes this a prefix test: "ye eq yes" holds, "yes eq ye" does not.
  return CompareStringN(UpperCase(a), UpperCase(b), a.size());
}

}  // namespace

bool TestCondition(std::string_view expression, const Responses& responses) {
  const Operator* comparison = nullptr;
  std::vector<std::string> operands;
  for (expression = Trim(expression); !expression.empty(); expression = Trim(expression)) {
    const std::string_view token = expression.substr(0, expression.find_first_of(kWhiteSpace));
    expression.remove_prefix(token.size());
    // The first token is an operand even when it spells an operator.
    if (const Operator* named = operands.empty() ? nullptr : FindOperator(token)) {
      comparison = named;
    } else {
      operands.push_back(token.starts_with('$') ? responses.Get(token.substr(1), kLongestValue) : std::string(token));
    }
  }
  if (!comparison || operands.size() < 2) return false;
  const int order = Compare(operands[0], operands[1]);
  // For "3 ge 5" the order is -2, so the `less` entry of ge, false, is the result.
  return order < 0 ? comparison->less : order == 0 ? comparison->equal : comparison->greater;
}

}  // namespace vorn::reader
