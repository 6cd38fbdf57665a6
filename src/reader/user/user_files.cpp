#include "reader/user/user_files.h"

namespace vorn::reader {

UserFileNames BuildUserFileNames(const Host& host, const Identity& identity) {
  const std::string name = identity.loginName.empty() ? "Default" : identity.loginName;
  return {.privateNotes = Format("%s/etc/%s.udn", host.ApplDir(), name),
          .publicNotes = Format("%s/etc/%s.udn", host.ApplDir(), "Public"),
          .bookmarks = Format("%s\\bookmark\\%s.bmk", host.ApplDir(), identity.userId == "DEFAULT" ? "default" : name)};
}

Status KeepDamagedFile(const FileSystem& files, const std::string& path, std::string_view content) {
  std::string copy = path + ".bad";
  for (int number = 2; files.Exists(copy); ++number) {
    if (files.Read(copy).ValueOr("") == content) return {};
    copy = Format("%s.bad%d", path, number);
  }
  return files.Replace(copy, content, std::nullopt, Links::Refuse);
}

}  // namespace vorn::reader
