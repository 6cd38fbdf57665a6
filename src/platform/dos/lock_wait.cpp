#include "platform/dos/lock_wait.h"

#include <sys/file.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace vorn {
namespace {

constexpr std::chrono::milliseconds kBetweenTries{20};

// The waiting of the thread that shows the windows; the program sets it once, before the first window. A file step
// deep down cannot be handed it, and each thread has its own.
thread_local LockWaiting* threadWaiting = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

class EndOfWait {
 public:
  ~EndOfWait() {
    if (waiting_) waiting_->Ended();
  }
  void Began(LockWaiting* waiting) { waiting_ = waiting; }

 private:
  LockWaiting* waiting_ = nullptr;
};

}  // namespace

LockWaitingScope::LockWaitingScope(LockWaiting& waiting) : outer_(std::exchange(threadWaiting, &waiting)) {}

LockWaitingScope::~LockWaitingScope() { threadWaiting = outer_; }

Error InUse() {
  return {"Another program is using the file. Try again in a moment.", std::errc::resource_unavailable_try_again};
}

Status LockWithin(int descriptor, int operation, const std::filesystem::path& file) {
  const auto end = std::chrono::steady_clock::now() + kLongestLockWait;
  EndOfWait endOfWait;
  while (flock(descriptor, operation | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Error::FromErrno();
    if (std::chrono::steady_clock::now() >= end) return InUse();
    endOfWait.Began(threadWaiting);
    if (threadWaiting && !threadWaiting->GoesOn(file)) return InUse();
    std::this_thread::sleep_for(kBetweenTries);
  }
  return {};
}

}  // namespace vorn
