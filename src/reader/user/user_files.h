// Where a reader's notes and bookmarks lie, and how such files of records are read and changed without losing any.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/user/identity.h"

namespace vorn::reader {

struct UserFileNames {
  std::string privateNotes;
  std::string publicNotes;
  std::string bookmarks;
};
UserFileNames BuildUserFileNames(const Host& host, const Identity& identity);

// The whole records of a file. It is damaged when it holds less or more than its count announces.
template <typename Record>
struct StoredRecords {
  std::vector<Record> records;
  bool damaged = false;
};

// Copies a file's content to the first free name of "<path>.bad", "<path>.bad2" and so on.
Status KeepDamagedFile(const FileSystem& files, const std::string& path, std::string_view content);

// A missing file has no records. Damage is reported, and so is a file that cannot be read, which gives none.
template <typename Record>
std::optional<std::vector<Record>> ReadUserFile(Host& host, const std::string& path) {
  const Result<std::string> content = host.Files().Read(path);
  if (!content) {
    if (content.Failure().IsNotFound()) return std::vector<Record>();
    host.ShowCodedMessage("U0001", path, content.Failure().message);
    return std::nullopt;
  }
  StoredRecords<Record> stored = Record::ReadFile(*content);
  if (stored.damaged) host.ShowCodedMessage("U0002", path);
  return std::move(stored.records);
}

// Applies a change to the records as they are now, under the lock, so that what another program wrote meanwhile
// stays. Gives the records that were written, or none after a failure, which has been reported.
template <typename Record>
std::optional<std::vector<Record>> ChangeUserFile(Host& host, const std::string& path, FileTime modified,
                                                  const std::function<void(std::vector<Record>&)>& change) {
  StoredRecords<Record> stored;
  const auto rewrite = [&](std::string& content) -> Status {
    stored = Record::ReadFile(content);
    if (stored.damaged && !content.empty()) {
      if (Status kept = KeepDamagedFile(host.Files(), path, content); !kept) return kept;
    }
    change(stored.records);
    content = Record::WriteFile(stored.records);
    return {};
  };
  if (const Status written = host.Files().Update(path, rewrite, modified); !written) {
    host.ShowCodedMessage("U0003", path, written.Failure().message);
    return std::nullopt;
  }
  return std::move(stored.records);
}

}  // namespace vorn::reader
