// Locks that another user holds, as a program of theirs would, for the tests of the suite's waits.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/dos/host_file.h"

namespace vorn::test {

// A spare user id that no account has, other than kAnotherReader.
constexpr uid_t kLockingUser = 65533;

// flock(1), run through setpriv as kLockingUser, holding a lock on a file or folder for as long as this lives. It needs
// root; the path must be open to other users (see OpenTheWayTo).
class LockOfAnotherUser {
 public:
  enum class Kind { Exclusive, Shared };
  LockOfAnotherUser(const HostPath& path, Kind kind);
  LockOfAnotherUser(const LockOfAnotherUser&) = delete;
  ~LockOfAnotherUser();

  // Empty while the lock is held, otherwise why it is not: for GTEST_SKIP.
  const std::string& Unavailable() const { return unavailable_; }

 private:
  pid_t holder_ = -1;
  std::string unavailable_;
};

}  // namespace vorn::test
