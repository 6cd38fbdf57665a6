/*
 * Holds a file lock under another user id by running flock in a child process, which reports once
 * it has the lock and is killed with the object.
 */
#include "tests/support/other_user.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorn::test {
namespace {

// In milliseconds, for poll.
constexpr int kLongestStart = 5000;

}  // namespace

LockOfAnotherUser::LockOfAnotherUser(const HostPath& path, Kind kind) {
  if (geteuid() != 0) {
    unavailable_ = "Another user's lock needs the tests to run as root.";
    return;
  }
  int ready[2];
  if (pipe(ready) != 0) {
    unavailable_ = "No pipe for the lock's holder.";
    return;
  }
  const std::string id = std::to_string(kLockingUser);
  holder_ = fork();
  if (holder_ == 0) {
    // Its own group, so that the shell and the sleep that hold the lock end with it.
    setpgid(0, 0);
    dup2(ready[1], STDOUT_FILENO);
    close(ready[0]);
    close(ready[1]);
    execlp("setpriv", "setpriv", ("--reuid=" + id).c_str(), ("--regid=" + id).c_str(), "--clear-groups", "flock",
           kind == Kind::Exclusive ? "-x" : "-s", path.c_str(), "-c", "echo held; exec sleep 600", nullptr);
    _exit(127);
  }
  // Done in both processes, so the group exists whichever runs first.
  if (holder_ > 0) setpgid(holder_, holder_);
  // With the parent's copy closed, a child that fails to start ends the pipe, and the wait below
  // is over at once.
  close(ready[1]);
  pollfd answer{ready[0], POLLIN, 0};
  char held[5] = {};
  const bool locked = holder_ > 0 && poll(&answer, 1, kLongestStart) == 1 && read(ready[0], held, 4) == 4 &&
                      std::string_view(held) == "held";
  close(ready[0]);
  if (!locked) unavailable_ = "setpriv and flock(1) could not lock " + path.string() + " as another user.";
}

LockOfAnotherUser::~LockOfAnotherUser() {
  if (holder_ <= 0) return;
  kill(-holder_, SIGKILL);
  // Reaches a child that has not got its own group.
  kill(holder_, SIGKILL);
  waitpid(holder_, nullptr, 0);
}

}  // namespace vorn::test
