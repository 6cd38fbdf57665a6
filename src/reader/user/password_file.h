// Checking a name and a password against etc/passwd.
#pragma once

#include <string>
#include <string_view>

#include "reader/user/identity.h"

namespace vorn::reader {

// The 11-character hash of a password under the salt, which is the first two characters of a stored hash.
// Whatever writes the password file must use the same alphabet of 64 characters.
std::string ScramblePassword(std::string_view password, std::string_view storedHash, std::string_view alphabet);

// [Configuration] PasswordAlphabet of etc/vorn.ini, or the usual one.
std::string PasswordAlphabet(const Host& host);

std::string PasswordFilePath(const Host& host);

struct Login {
  enum class Verdict { Accepted, NoPasswordFile, NoSuchUser, SharedName, PasswordNeeded, WrongPassword };
  Verdict verdict;
  Identity identity;  // When accepted.
};
// A login whose name differs from another's only in case finds its files by their exact names alone.
Login CheckLogin(const Host& host, std::string_view name, std::string_view password);

}  // namespace vorn::reader
