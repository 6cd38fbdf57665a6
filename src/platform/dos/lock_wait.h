// Waiting for a lock that another process holds: for a few seconds at most, with the program alive meanwhile.
#pragma once

#include <chrono>
#include <filesystem>

#include "platform/dos/result.h"

namespace vorn {

// Long enough for any step of the suite that holds a lock, too short for a user to wonder.
constexpr std::chrono::milliseconds kLongestLockWait{3000};

// What the program does while it waits for a lock: it keeps its windows answering and may let the user give up.
class LockWaiting {
 public:
  virtual ~LockWaiting() = default;
  // Called again and again while the lock is held elsewhere; false gives up. `file` is the one that waits for it.
  virtual bool GoesOn(const std::filesystem::path& file) = 0;
  // The wait is over, whatever its outcome.
  virtual void Ended() = 0;
};

// While it lives, the waits of this thread go through `waiting`. Other threads wait without it.
class LockWaitingScope {
 public:
  explicit LockWaitingScope(LockWaiting& waiting);
  LockWaitingScope(const LockWaitingScope&) = delete;
  LockWaitingScope& operator=(const LockWaitingScope&) = delete;
  ~LockWaitingScope();

 private:
  LockWaiting* outer_;
};

// The failure of a step whose lock another program kept.
Error InUse();

// Takes the flock (LOCK_EX or LOCK_SH) of the open file, waiting kLongestLockWait at most. `file` names it for the
// user.
Status LockWithin(int descriptor, int operation, const std::filesystem::path& file);

}  // namespace vorn
