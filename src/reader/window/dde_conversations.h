// The DDE server's open conversations with their advise links, and who may use them.
#pragma once

#include <chrono>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include <QBasicTimer>

#include "platform/gui/dde.h"

namespace vorn::reader {

enum class DdeItemCode {
  None = 0,
  LoadFrame = 2125,
  OpenDoc = 2126,
  ReloadDoc = 2127,
  UserResponse = 2128,
  LoadPicture = 2129,
  ReloadStyle = 2130,
};

struct DdeLink {
  DdeItemCode item = DdeItemCode::None;
  DdeLinkOptions options;
  bool waiting = false;  // For the acknowledgement of its data.
};

struct DdeConversation {
  uint32_t number = kNoDdeConversation;
  std::optional<std::string> client;  // None once a one-shot client has left.
  bool clientCalledAgain = false;
  std::chrono::steady_clock::time_point lastCall;
  std::vector<DdeLink> links;
  QBasicTimer acknowledgementTimer;
};

// A conversation belongs to the peer that began it, and ends when that peer leaves the bus. A client such as gdbus,
// though, is a new peer for every call. So a conversation whose peer leaves without a second call stays, for whoever
// knows its number, which is random. If it is abandoned, it gives way when its place is needed.
class DdeConversations {
 public:
  static constexpr size_t kMost = 10;

  explicit DdeConversations(DdePeers& peers, std::chrono::seconds abandonedAfter = std::chrono::minutes(10))
      : peers_(peers), abandonedAfter_(abandonedAfter) {}

  // kNoDdeConversation when the table is full.
  uint32_t Begin(const std::string& peer);
  // Null unless the conversation exists and the caller may use it.
  DdeConversation* Admit(const DdeCall& call);
  void End(uint32_t number);
  // Catches up with the peers that have left. A caller counts as present: it need not wait for its answer.
  void NoteDepartures(std::string_view caller = "");

  std::list<DdeConversation>& All() { return conversations_; }
  size_t LinkCount() const;

 private:
  DdeConversation* Find(uint32_t number);
  void EndOneAbandoned();

  DdePeers& peers_;
  std::chrono::seconds abandonedAfter_;
  std::list<DdeConversation> conversations_;
};

}  // namespace vorn::reader
