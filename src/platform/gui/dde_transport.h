// Carries DDE on the session D-Bus: the name org.vorn.<application>, the object /Dde, the interface org.vorn.Dde.
#pragma once

#include <memory>
#include <thread>

#include "platform/gui/dde.h"

class QDBusVirtualObject;

namespace vorn {

class DdeTransport : public DdePeers {
 public:
  DdeTransport();
  ~DdeTransport() override;

  // Returns at once and connects in the background; the calls arrive through the event loop. While another instance
  // holds the name, this one waits in line for it. Without a bus nothing ever arrives.
  void Serve(DdeService& service, std::string_view application);

  bool IsPresent(const std::string& peer) override;
  void Send(const std::optional<std::string>& peer, const DdeData& data) override;

 private:
  std::unique_ptr<QDBusVirtualObject> object_;
  std::thread connecting_;
};

}  // namespace vorn
