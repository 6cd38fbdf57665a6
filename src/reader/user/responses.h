// The answer variables that documents set and test. They live in the user's profile and outlast the program.
#pragma once

#include <string>
#include <string_view>

#include "reader/user/identity.h"

namespace vorn::reader {

// What a variable without a value reads as, and what an empty answer is stored as.
constexpr std::string_view kNullResponse = "NULL";

class Responses {
 public:
  // Follows the identity through the login.
  Responses(Host& host, const Identity& identity) : host_(host), identity_(identity) {}

  std::string Get(std::string_view variable, size_t longest = std::string::npos) const {
    return UserProfile().Get(kSection, variable, kNullResponse, longest);
  }
  // A failure is reported.
  void Set(std::string_view variable, std::string_view value) const {
    const Status stored = UserProfile().Set(kSection, variable, value);
    if (!stored) host_.ShowCodedMessage("F0020", identity_.userProfileIni, stored.Failure().message);
  }

 private:
  static constexpr std::string_view kSection = "Responses";

  Profile UserProfile() const { return host_.Files().OpenProfile(identity_.userProfileIni); }

  Host& host_;
  const Identity& identity_;
};

}  // namespace vorn::reader
