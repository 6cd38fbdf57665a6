#include "reader/user/user_files.h"

#include "platform/dos/ascii.h"

namespace vorn::reader {

namespace {

std::string OwnFile(const Host& host, const Identity& identity, const std::string& path) {
  return identity.ownsNamesInAnyCase ? host.Files().SpelledPath(path) : path;
}

}  // namespace

bool IsSharedUserName(std::string_view loginName) {
  return EqualNoCase(loginName, kDefaultUserName) || EqualNoCase(loginName, kPublicUserName);
}

UserFileNames BuildUserFileNames(const Host& host, const Identity& identity) {
  const std::string name = identity.loginName.empty() ? std::string(kDefaultUserName) : identity.loginName;
  const std::string bookmarks = identity.userId == "DEFAULT" ? "default" : name;
  return {.privateNotes = OwnFile(host, identity, Format("%s/etc/%s.udn", host.ApplDir(), name)),
          .publicNotes = host.Files().SpelledPath(Format("%s/etc/%s.udn", host.ApplDir(), kPublicUserName)),
          .bookmarks = OwnFile(host, identity, Format("%s\\bookmark\\%s.bmk", host.ApplDir(), bookmarks)),
          .history = OwnFile(host, identity, Format("%s/etc/%s.hst", host.ApplDir(), name))};
}

Status KeepDamagedFile(const FileSystem& files, const std::string& path, std::string_view content) {
  std::string copy = path + ".bad";
  for (int number = 2; files.Exists(copy, Naming::Exact); ++number) {
    if (files.Read(copy, Links::Refuse, Naming::Exact).ValueOr("") == content) return {};
    copy = Format("%s.bad%d", path, number);
  }
  // No more readable than the file whose bytes it keeps.
  const FileRules rules(Links::Refuse, Access::Kept, files.Permissions(path, Naming::Exact));
  return files.Replace(copy, content, std::nullopt, rules, Naming::Exact);
}

}  // namespace vorn::reader
