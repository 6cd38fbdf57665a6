// The answers that the document program gives to DDE clients, whatever carries their calls.
#pragma once

#include <deque>
#include <functional>

#include <QObject>

#include "lib/host.h"
#include "reader/window/dde_conversations.h"

namespace vorn::reader {

constexpr std::string_view kDdeApplication = "HALDREN";

class DdeServer : public DdeService, private QObject {
 public:
  // Says whether a poked item can be carried out now, and gives the work as the answer's sequel.
  using PokeHandler = std::function<DdeAnswer(DdeItemCode)>;

  DdeServer(Host& host, DdePeers& peers, PokeHandler pokeHandler);

  uint32_t AcceptDdeInitiate(const std::string& peer, std::string_view application, std::string_view topic) override;
  DdeAnswer Poke(const DdeCall& call, std::string_view item, uint32_t format) override;
  DdeAnswer Advise(const DdeCall& call, std::string_view item, DdeLinkOptions options) override;
  DdeAnswer Unadvise(const DdeCall& call, std::string_view item) override;
  DdeAnswer Request(const DdeCall& call) override;
  DdeAnswer Execute(const DdeCall& call, std::string_view commands) override;
  DdeAnswer Acknowledge(const DdeCall& call, bool positive) override;
  DdeAnswer Terminate(const DdeCall& call) override;

 private:
  void SendOnLinks(DdeItemCode item);
  void timerEvent(QTimerEvent* event) override;
  int TimeOut();
  DdeAnswer AnswerAndShow(bool positive, Box box);
  void Show(Box box);

  Host& host_;
  DdePeers& peers_;
  PokeHandler pokeHandler_;
  DdeConversations conversations_;
  std::optional<int> timeOut_;
  std::deque<Box> boxes_;  // The first is on the screen.
};

}  // namespace vorn::reader
