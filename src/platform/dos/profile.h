// Profiles (.ini files): sections of key=value lines, shared between running programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/host_file.h"

namespace vorn {

// Names match without regard to case. Every call goes to the file, so it sees what other programs wrote; a write
// happens under a lock and keeps all other lines as they are.
class Profile {
 public:
  // A profile whose path could not be resolved reads as empty and fails every write. It is a file of the suite's own,
  // which refuses a link in its place on reading as on writing.
  explicit Profile(Result<HostPath> path, FileRules rules = Links::Refuse) : path_(std::move(path)), rules_(rules) {}

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // The value or the fallback, cut to `longest` characters.
  std::string Get(std::string_view section, std::string_view key, std::string_view fallback = "",
                  size_t longest = std::string::npos) const;
  std::vector<std::string> Keys(std::string_view section) const;

  // Refuses a section, key or value that would not read back as itself.
  Status Set(std::string_view section, std::string_view key, std::string_view value) const;
  // Sets a key that is missing or empty, and gives the value that it holds afterwards. Of two programs, one wins.
  Result<std::string> Claim(std::string_view section, std::string_view key, std::string_view value) const;
  Status RemoveSection(std::string_view section) const;

 private:
  std::string Content() const;
  Status Update(const FileChange& change) const;

  Result<HostPath> path_;
  FileRules rules_;
};

}  // namespace vorn
