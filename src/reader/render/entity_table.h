// The characters that entity references such as "&eacute;" and "&#65;" stand for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "lib/host.h"

namespace vorn::reader {

class EntityTable {
 public:
  explicit EntityTable(Host& host) : host_(host) {}

  // Takes a name without '&' and ';'. A table file that cannot be read is reported.
  std::optional<char> Find(std::string_view name);
  // Makes the next lookup check whether the file has changed.
  void Distrust() { checked_ = false; }

 private:
  void Refresh();

  Host& host_;
  bool checked_ = false;
  std::optional<FileInfo> file_;
  std::map<std::string, char> characters_;
};

}  // namespace vorn::reader
