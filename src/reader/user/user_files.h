// Where a reader's notes and bookmarks lie, and how such files of records are read and changed without losing any.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/user/identity.h"

namespace vorn::reader {

// Each is spelled as its file is, so that it names that file exactly: a file named after a login is the login's
// own, and one that differs only in case counts only where the identity owns names in any case.
struct UserFileNames {
  std::string privateNotes;
  std::string publicNotes;
  std::string bookmarks;
  std::string history;
};
UserFileNames BuildUserFileNames(const Host& host, const Identity& identity);

// The name of the files of the reader who skipped the login, and of the notes that every reader shares: no login may
// have them in any case.
constexpr std::string_view kDefaultUserName = "Default";
constexpr std::string_view kPublicUserName = "Public";
bool IsSharedUserName(std::string_view loginName);

// A file that is named by the user id (the drive map, the backups of a diskette copy) is the login's own too: where
// another login differs only in case, it is named by the login and found by that exact name.
inline std::string_view UserIdName(const Identity& identity) {
  return identity.ownsNamesInAnyCase ? identity.userId : identity.loginName;
}
inline Naming UserIdNaming(const Identity& identity) {
  return identity.ownsNamesInAnyCase ? Naming::AnyCase : Naming::Exact;
}

// The whole records of a file. It is damaged when it holds less or more than its count announces.
template <typename Record>
struct StoredRecords {
  std::vector<Record> records;
  bool damaged = false;
};

// A login's own files are its alone; those of the readers without a login, like the public notes, are shared.
inline FileRules UserFileRules(const Identity& identity) {
  return identity.loginName.empty() ? kSharedFile : kPrivateFile;
}

// Copies a file's content to the first free name of "<path>.bad", "<path>.bad2" and so on.
Status KeepDamagedFile(const FileSystem& files, const std::string& path, std::string_view content);

// A missing file has no records. Damage is reported, and so is a file that cannot be read, which gives none.
// `shownDamage` becomes the content of a damaged file, of which the reader has now been told, and is empty otherwise.
template <typename Record>
std::optional<std::vector<Record>> ReadUserFile(Host& host, const std::string& path, std::string& shownDamage) {
  shownDamage.clear();
  Result<std::string> content = host.Files().Read(path, Links::Refuse, Naming::Exact);
  if (!content) {
    if (content.Failure().IsNotFound()) return std::vector<Record>();
    host.ShowCodedMessage("U0001", path, content.Failure().message);
    return std::nullopt;
  }
  StoredRecords<Record> stored = Record::ReadFile(*content);
  if (stored.damaged) {
    host.ShowCodedMessage("U0002", path);
    shownDamage = *std::move(content);
  }
  return std::move(stored.records);
}

// Applies a change to the records as they are now, under the lock, so that what another program wrote meanwhile
// stays. Gives the records that were written, or none after a failure, which has been reported.
// Only the damage that the reader was shown (`shownDamage`, from ReadUserFile) is left behind, in a copy; a file
// damaged since then holds records that the reader has never seen, so it is left as it is and the change refused,
// with the damage shown as a load shows it.
template <typename Record>
std::optional<std::vector<Record>> ChangeUserFile(Host& host, const std::string& path, FileRules rules,
                                                  FileTime modified, std::string& shownDamage,
                                                  const std::function<void(std::vector<Record>&)>& change) {
  StoredRecords<Record> stored;
  std::optional<std::string> damagedMeanwhile;
  const auto rewrite = [&](std::string& content) -> Status {
    stored = Record::ReadFile(content);
    if (stored.damaged && !content.empty()) {
      if (content != shownDamage) {
        damagedMeanwhile = content;
        return Error{"The file is damaged"};
      }
      if (Status kept = KeepDamagedFile(host.Files(), path, content); !kept) return kept;
    }
    change(stored.records);
    content = Record::WriteFile(stored.records);
    // What stays in memory is what the file holds, read back as the next load would read it.
    stored = Record::ReadFile(content);
    return {};
  };
  if (const Status written = host.Files().Update(path, rewrite, modified, rules, Naming::Exact); !written) {
    if (damagedMeanwhile) {
      // Now the reader has been shown this damage, so the next change keeps a copy of it and goes on.
      host.ShowCodedMessage("U0002", path);
      shownDamage = *std::move(damagedMeanwhile);
    } else {
      host.ShowCodedMessage("U0003", path, written.Failure().message);
    }
    return std::nullopt;
  }
  shownDamage.clear();
  return std::move(stored.records);
}

}  // namespace vorn::reader
