// The two sides of DDE as a server sees them, apart from the bus on which it travels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

constexpr uint32_t kNoDdeConversation = 0;
constexpr uint32_t kDdeTextFormat = 1;

// Who calls, and the conversation that the call names.
struct DdeCall {
  std::string peer;
  uint32_t conversation = kNoDdeConversation;
};

struct DdeAnswer {
  bool positive = false;
  // Runs as soon as the answer is on its way. Whatever may open a box belongs here, so that no client waits for a user.
  std::function<void()> sequel;
};

struct DdeLinkOptions {
  bool acknowledgementWanted = false;
  bool deferredUpdate = false;
};

struct DdeData {
  uint32_t conversation = kNoDdeConversation;
  std::string item;
  std::optional<std::string> text;  // None in the notice of a deferred update.
  bool acknowledgementWanted = false;
  bool operator==(const DdeData&) const = default;
};

// What clients ask of a server. An empty application, topic or item stands for none.
class DdeService {
 public:
  virtual ~DdeService() = default;

  virtual uint32_t AcceptDdeInitiate(const std::string& peer, std::string_view application, std::string_view topic) = 0;
  virtual DdeAnswer Poke(const DdeCall& call, std::string_view item, uint32_t format) = 0;
  virtual DdeAnswer Advise(const DdeCall& call, std::string_view item, DdeLinkOptions options) = 0;
  virtual DdeAnswer Unadvise(const DdeCall& call, std::string_view item) = 0;
  virtual DdeAnswer Request(const DdeCall& call) = 0;
  virtual DdeAnswer Execute(const DdeCall& call, std::string_view commands) = 0;
  virtual DdeAnswer Acknowledge(const DdeCall& call, bool positive) = 0;
  virtual DdeAnswer Terminate(const DdeCall& call) = 0;
};

// What a server needs to know of its clients, and to tell them.
class DdePeers {
 public:
  virtual ~DdePeers() = default;

  virtual bool IsPresent(const std::string& peer) = 0;
  // Without a peer the data goes to whoever listens.
  virtual void Send(const std::optional<std::string>& peer, const DdeData& data) = 0;
};

}  // namespace vorn
