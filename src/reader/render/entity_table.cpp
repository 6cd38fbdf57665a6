/*
 * Turns an entity name into one character, by arithmetic for a numeric reference and otherwise
 * through a map read from a file under the install path. A named lookup after construction or
 * Distrust first compares the file's info and rereads the file only if that differs.
 */
#include "reader/render/entity_table.h"

#include "lib/text.h"
#include "platform/dos/bytes.h"

namespace vorn::reader {
namespace {

constexpr size_t kNameWidth = 8;

// Records of a name and a character; the first holds the count instead.
std::map<std::string, char> ParseEntities(std::string_view file) {
  std::map<std::string, char> characters;
  ByteReader in(file);
  in.Skip(kNameWidth);
  for (int left = in.I16(); left > 0 && in.Ok(); --left) {
    std::string name = in.Text(kNameWidth);
    const char character = static_cast<char>(in.U16());
    // A record cut short by the end of the file is dropped, and the first of two equal names wins.
    if (in.Ok()) characters.emplace(std::move(name), character);
  }
  return characters;
}

}  // namespace

std::optional<char> EntityTable::Find(std::string_view name) {
  if (name.starts_with('#')) return static_cast<char>(ParseDecimal(name.substr(1)));
  if (!std::exchange(checked_, true)) Refresh();
  const auto found = characters_.find(LowerCase(name));
  if (found == characters_.end()) return std::nullopt;
  return found->second;
}

void EntityTable::Refresh() {
  const std::string path = host_.InstallPath("fonts/charactr.dat");
  const std::optional<FileInfo> file = host_.Files().Info(path);
  // Without the test of `file`, two empty infos would compare equal and a missing file would go
  // unreported.
  if (file && file == file_) return;
  const Result<std::string> bytes = host_.Files().Read(path);
  characters_ = ParseEntities(bytes ? std::string_view(*bytes) : "");
  file_ = bytes ? file : std::nullopt;
  if (!bytes) host_.ShowCodedMessage("P0010", path);
}

}  // namespace vorn::reader
