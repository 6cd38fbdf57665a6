// Reads documents other than the open one, whose faults must not cost the user the work in hand.
#pragma once

#include <type_traits>

#include "lib/host.h"

namespace vorn {

// It reports as the program's host does, but markup that would end the program ends only the reading.
class GuestHost : private HostHooks {
 public:
  GuestHost(const Host& host, FileSystem& files) : host_(files, host.Boxes(), host.Starter(), host.ApplDir()) {
    host_.SetHooks(this);
  }

  // What `read` gives for this host; an empty result after an unrecoverable error.
  template <typename Read>
  std::invoke_result_t<Read, Host&> Try(const Read& read) {
    try {
      return read(host_);
    } catch (const Unreadable&) {
      return {};
    }
  }

 private:
  struct Unreadable {};

  void FatalError(const ErrorPlace& /*place*/) override { throw Unreadable{}; }
  Outcome GoToReference(std::string_view /*reference*/, History /*history*/) override { return Outcome::Failed; }

  Host host_;
};

}  // namespace vorn
