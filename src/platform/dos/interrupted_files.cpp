#include "platform/dos/interrupted_files.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <utility>

namespace vorn {
namespace {

// A signal handler may touch nothing but lock-free atomics and the bytes they guard, so the names live in a fixed
// table for the whole process rather than in an object that a caller could pass down.
enum SlotState : int { Free, Filling, Ready, Removing };

struct Slot {
  std::atomic<int> state{Free};
  std::array<char, PATH_MAX> path{};
};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr size_t kSlots = 64;
std::array<Slot, kSlots> slots;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see above.

// Every signal whose default action ends the program. SIGKILL cannot be caught, which is why a temporary file has
// a name only for the moment of its rename.
constexpr std::array kEndingSignals = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                                       SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                       SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSYS};

std::atomic<int> holds{0};       // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see above.
std::atomic<int> heldSignal{0};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see above.
static_assert(std::atomic<int>::is_always_lock_free);

// The program cannot go on past these, so they cannot wait.
bool IsFault(int signal) {
  return signal == SIGILL || signal == SIGTRAP || signal == SIGABRT || signal == SIGBUS || signal == SIGFPE ||
         signal == SIGSEGV || signal == SIGSYS;
}

extern "C" void RemoveTemporaryFilesAndEnd(int signal) {
  const int savedErrno = errno;
  if (holds.load() > 0 && !IsFault(signal)) {
    int none = 0;
    heldSignal.compare_exchange_strong(none, signal);
    errno = savedErrno;
    return;
  }
  for (Slot& slot : slots) {
    // A slot taken here is never handed out again, so its name cannot change under the unlink.
    if (slot.state.exchange(Removing) == Ready) unlink(slot.path.data());
  }
  // Delivered again once the handler returns, now with the default action, which ends the program.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  errno = savedErrno;
}

}  // namespace

void RemoveTemporaryFilesWhenInterrupted() {
  const auto takeOver = [](int signal) {
    struct sigaction previous {};
    // One that is ignored stays so, and one that has a handler of its own (a sanitizer's, say) keeps it.
    if (sigaction(signal, nullptr, &previous) != 0 || (previous.sa_flags & SA_SIGINFO) != 0 ||
        previous.sa_handler != SIG_DFL) {
      return;
    }
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryFilesAndEnd;
    // A signal that waits returns from the handler: what it interrupted in another thread goes on.
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  };
  for (const int signal : kEndingSignals) takeOver(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) takeOver(signal);
}

EndingSignalsHeld::EndingSignalsHeld() { holds.fetch_add(1); }

EndingSignalsHeld::~EndingSignalsHeld() {
  if (holds.fetch_sub(1) != 1) return;
  // Now handled as it would have been when it came.
  if (const int signal = heldSignal.exchange(0); signal != 0) std::raise(signal);
}

TemporaryFileRegistration::TemporaryFileRegistration(const std::filesystem::path& path) : slot_(-1) {
  const std::string& name = path.native();
  if (name.size() >= PATH_MAX) return;
  for (size_t index = 0; index < kSlots; ++index) {
    int free = Free;
    if (!slots[index].state.compare_exchange_strong(free, Filling)) continue;
    std::memcpy(slots[index].path.data(), name.c_str(), name.size() + 1);
    slots[index].state.store(Ready);
    slot_ = static_cast<int>(index);
    return;
  }
}

TemporaryFileRegistration::TemporaryFileRegistration(TemporaryFileRegistration&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

TemporaryFileRegistration::~TemporaryFileRegistration() {
  if (slot_ < 0) return;
  int ready = Ready;
  slots[static_cast<size_t>(slot_)].state.compare_exchange_strong(ready, Free);
}

}  // namespace vorn
