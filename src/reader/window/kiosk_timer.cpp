/*
 * Counts idle seconds in steps of the timer and, once the configured limit is passed, clears the
 * history and opens the configured top-level frame.
 */
#include "reader/window/kiosk_timer.h"

#include "lib/text.h"
#include "reader/document/installation_settings.h"

namespace vorn::reader {
namespace {

constexpr int kTickSeconds = 5;
constexpr size_t kLongestTimeLimit = 7;

}  // namespace

KioskTimer::KioskTimer(ReaderState& state, std::function<bool()> mayMove)
    : state_(state),
      mayMove_(std::move(mayMove)),
      kioskTimeLimit_(ParseDecimal(Settings(state.host).Get("Kiosk", "TimeLimit", "32000", kLongestTimeLimit))) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  timer_.start(std::chrono::seconds(kTickSeconds));
}

void KioskTimer::Tick() {
  // The count stops just past the limit, so a long refusal by mayMove_ cannot overflow it. With a
  // limit of 60 it acts at 65, not at 60.
  if (idleSeconds_ <= kioskTimeLimit_) idleSeconds_ += kTickSeconds;
  if (idleSeconds_ <= kioskTimeLimit_ || !mayMove_()) return;
  const std::string topLevel = Settings(state_.host).Get("Kiosk", "TopLevel");
  if (topLevel.empty()) return;
  Restart();
  state_.navigator.ClearHistory();
  state_.navigator.GoToReference(topLevel, History::Push);
}

}  // namespace vorn::reader
