#include "reader/user/password_file.h"

#include "lib/text.h"
#include "reader/document/installation_settings.h"
#include "reader/user/user_files.h"

namespace vorn::reader {
namespace {

constexpr std::string_view kUsualAlphabet = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr unsigned kAlphabetSize = 64;
constexpr unsigned kHashSize = 11;
constexpr unsigned kSaltSize = 2;
constexpr size_t kLineSize = 120;

struct PasswdLine {
  std::string_view name;
  std::string_view passwordHash;
  int userLevel = 0;
  int expertLevel = 0;
  std::string_view userProfileIni;
};

PasswdLine SplitPasswdLine(std::string_view line) {
  PasswdLine fields{TakeUntil(line, ':'), TakeUntil(line, ':'), ParseNumber(TakeUntil(line, ':')),
                    ParseNumber(TakeUntil(line, ':'))};
  TakeUntil(line, ':');
  TakeUntil(line, ':');
  fields.userProfileIni = line;
  return fields;
}

Login CheckPassword(const Host& host, const PasswdLine& user, std::string_view password) {
  if (!user.passwordHash.empty()) {
    if (password.empty()) return {Login::Verdict::PasswordNeeded};
    if (ScramblePassword(password, user.passwordHash, PasswordAlphabet(host)) != user.passwordHash) {
      return {Login::Verdict::WrongPassword};
    }
  }
  Identity identity = Identity::BeforeLogin(host);
  identity.loginName = user.name;
  identity.userId = UpperCase(user.name);
  identity.userLevel = user.userLevel;
  identity.expertLevel = user.expertLevel;
  if (!user.userProfileIni.empty()) identity.userProfileIni = user.userProfileIni;
  return {Login::Verdict::Accepted, identity};
}

}  // namespace

// Bytes count as unsigned, which keeps the index within the alphabet for any password.
std::string ScramblePassword(std::string_view password, std::string_view storedHash, std::string_view alphabet) {
  const auto byte = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)); };
  std::string hash(storedHash.substr(0, kSaltSize));
  hash.resize(kSaltSize);
  for (unsigned i = kSaltSize; i < kHashSize; ++i) {
    const unsigned c = i - kSaltSize < password.size() ? byte(password[i - kSaltSize]) : byte(hash[1]) % i;
    const unsigned chained = (c + byte(hash.back())) % kAlphabetSize;
    hash += alphabet[(byte(hash[0]) + byte(alphabet[chained])) % kAlphabetSize];
  }
  return hash;
}

std::string PasswordAlphabet(const Host& host) {
  const std::string set = Settings(host).Get("Configuration", "PasswordAlphabet");
  return set.size() == kAlphabetSize ? set : std::string(kUsualAlphabet);
}

std::string PasswordFilePath(const Host& host) { return host.InstallPath("etc/passwd"); }

Login CheckLogin(const Host& host, std::string_view name, std::string_view password) {
  const Result<std::string> file = host.Files().Read(PasswordFilePath(host));
  if (!file) return {Login::Verdict::NoPasswordFile};
  std::optional<std::string> found;
  bool nameShared = false;
  // The overflow of a long line must not pass for a user of its own.
  for (std::string_view rest = *file; !rest.empty();) {
    std::string_view whole = TakeUntil(rest, '\n');
    std::string line = ReadTextLine(whole, kLineSize).value_or("");
    const std::string_view lineName = SplitPasswdLine(line).name;
    if (name.empty() || !EqualNoCase(lineName, name)) continue;
    if (lineName == name && !found) {
      found = std::move(line);
    } else if (lineName != name) {
      nameShared = true;
    }
  }
  if (!found) return {Login::Verdict::NoSuchUser};
  // Such a login's own files would be the ones that the others read.
  if (IsSharedUserName(name)) return {Login::Verdict::SharedName};
  Login login = CheckPassword(host, SplitPasswdLine(*found), password);
  login.identity.ownsNamesInAnyCase = !nameShared;
  return login;
}

}  // namespace vorn::reader
