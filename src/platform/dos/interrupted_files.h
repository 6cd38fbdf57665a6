// Temporary files that a signal ending the program removes, so that an interrupted program leaves none behind.
#pragma once

#include <filesystem>

namespace vorn {

// From here on every signal whose default action ends the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, the faults and
// the rest) removes every temporary file still registered, then ends the program as the signal would have: the caller
// sees that it was interrupted. A signal that the program was started to ignore stays ignored, and one that already
// has a handler keeps it.
void RemoveTemporaryFilesWhenInterrupted();

// While one lives, a signal that would end the program waits, then ends it once the last is gone: a file written over
// in place, which has no other copy of its old bytes, is whole again by then. The faults cannot wait, nor SIGKILL.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
  ~EndingSignalsHeld();
};

// Keeps a temporary file's name where the signal handler finds it, for as long as it lives. It removes nothing itself.
class TemporaryFileRegistration {
 public:
  explicit TemporaryFileRegistration(const std::filesystem::path& path);
  TemporaryFileRegistration(TemporaryFileRegistration&& other) noexcept;
  TemporaryFileRegistration& operator=(TemporaryFileRegistration&&) = delete;
  ~TemporaryFileRegistration();

 private:
  int slot_;  // -1 when the name could not be kept.
};

}  // namespace vorn
