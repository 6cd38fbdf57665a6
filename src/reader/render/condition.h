// The condition language of IF TEST, such as "$answer eq yes".
#pragma once

#include <string_view>

#include "reader/user/responses.h"

namespace vorn::reader {

// Numbers are compared when the first operand starts with a digit; otherwise texts, without regard to case and over
// the first operand's length. False without an operator or a second operand.
bool TestCondition(std::string_view expression, const Responses& responses);

}  // namespace vorn::reader
