// The answer variables that documents set and test. They live in the user's profile and outlast the program.
#pragma once

#include <string>
#include <string_view>

#include "reader/user/user_profile.h"

namespace vorn::reader {

// What a variable without a value reads as, and what an empty answer is stored as.
constexpr std::string_view kNullResponse = "NULL";

class Responses {
 public:
  // Follows the identity through the login.
  Responses(Host& host, const Identity& identity) : profile_(host, identity) {}

  std::string Get(std::string_view variable, size_t longest = std::string::npos) const {
    return profile_.Get(kSection, variable, kNullResponse, longest);
  }
  // A failure is reported.
  void Set(std::string_view variable, std::string_view value) const { profile_.Set(kSection, variable, value); }

 private:
  static constexpr std::string_view kSection = "Responses";

  UserProfile profile_;
};

}  // namespace vorn::reader
