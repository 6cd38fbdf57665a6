/*
 * Gives each fuzz input the same installation to start from: Put remembers what it overwrites, and
 * Run undoes it all before it calls the next reader.
 */
#include "tests/fuzz/rig.h"

#include <stdexcept>

namespace vorn::fuzz {

void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("broken promise: ") + promise);
}

bool Rig::Run(Reader& read, std::string_view input) {
  PutBack();
  try {
    return read(*this, input);
  } catch (const test::Fatal&) {
    return false;
  }
}

std::string Rig::Put(std::string_view name, std::string_view bytes) {
  std::string path = host.InstallPath(name);
  // Only the first Put of a path records its content; a second would otherwise take the first
  // one's bytes for the original. An empty optional marks a file that did not exist and is to be
  // removed.
  if (!before_.contains(path)) before_[path] = files.Exists(path) ? std::optional(Read(path)) : std::nullopt;
  Write(path, bytes);
  return path;
}

std::string Rig::Made(const std::string& command) const {
  // The parentheses make the redirection cover the whole pipeline.
  const test::CommandResult result = test::Scratch().Run("(" + command + ") 2>/dev/null");
  if (result.status != 0 || result.output.empty()) throw std::runtime_error("failed: " + command);
  return result.output;
}

void Rig::PutBack() {
  for (const auto& [path, bytes] : std::exchange(before_, {})) {
    if (bytes) {
      Write(path, *bytes);
    } else {
      std::ignore = files.Remove(path);
      std::ignore = files.Remove(path + ".bad");  // The copy that is kept of a damaged user file.
    }
  }
  boxes.shown.clear();
  starts.commandLines.clear();
  followedReferences.clear();
}

}  // namespace vorn::fuzz
