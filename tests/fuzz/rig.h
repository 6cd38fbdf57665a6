// What a fuzz target works in: an installation that is put back after every input, so that each input stands alone.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/test_host.h"

namespace vorn::fuzz {

class Rig;

using Inputs = std::vector<std::string>;
// True when the input was taken for a file of its kind. A fault is a crash or an exception.
using Reader = bool(Rig& rig, std::string_view input);
using Seeds = Inputs(Rig& rig);

// For what must hold whatever the input.
void Require(bool holds, const char* promise);

class Rig : public test::TestHost {
 public:
  // An input that would end the program with a message is refused, which is no fault.
  bool Run(Reader& read, std::string_view input);

  // Writes a file for the length of this input, and returns its full path. Both count from the install directory.
  std::string Put(std::string_view name, std::string_view bytes);
  std::string Shipped(std::string_view name) const { return Read(host.InstallPath(name)); }
  // What a shell command prints.
  std::string Made(const std::string& command) const;

 private:
  void PutBack();

  std::map<std::string, std::optional<std::string>> before_;
};

}  // namespace vorn::fuzz
