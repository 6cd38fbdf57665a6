/*
 * Answers the calls of DDE clients and sends data on their advise links. AcceptDdeInitiate opens a
 * conversation, and every later call must first be admitted to it; an empty answer is a refusal.
 * Work that follows an answer travels in it as its sequel. A poke's sequel does the work and then
 * sends data on the links for that item, whose acknowledgements are awaited with one timer for
 * each conversation. Message boxes pass through a queue and appear one at a time.
 */
#include "reader/window/dde_server.h"

#include <QTimerEvent>

#include "lib/text.h"

namespace vorn::reader {
namespace {

// Counted over all conversations together, not for each.
constexpr size_t kMostLinks = 30;
constexpr size_t kLongestCommands = 100;

// Every link carries the same data, whatever its item.
constexpr char kLinkItem[] = "Item3";
constexpr char kLinkText[] = " \r\n";

constexpr std::pair<std::string_view, DdeItemCode> kItems[] = {
    {"LOADFRAME", DdeItemCode::LoadFrame},     {"OPENDOC", DdeItemCode::OpenDoc},
    {"RELOADDOC", DdeItemCode::ReloadDoc},     {"USERRESPONSE", DdeItemCode::UserResponse},
    {"LOADPICTURE", DdeItemCode::LoadPicture}, {"RELOADSTYLE", DdeItemCode::ReloadStyle},
};

DdeItemCode ItemCode(std::string_view item) {
  for (const auto& [name, code] : kItems) {
    if (EqualNoCase(item, name)) return code;
  }
  return DdeItemCode::None;
}

Box Warning(std::string text, std::string_view caption) {
  return {std::move(text), std::string(caption), Buttons::Ok, Icon::Exclamation};
}

Box SendFailed() { return Warning("DDE send data failed", "Error"); }

}  // namespace

DdeServer::DdeServer(Host& host, DdePeers& peers, PokeHandler pokeHandler)
    : host_(host), peers_(peers), pokeHandler_(std::move(pokeHandler)), conversations_(peers) {}

uint32_t DdeServer::AcceptDdeInitiate(const std::string& peer, std::string_view application, std::string_view topic) {
  // An initiate that names no application is accepted as well, but one that names a topic is not.
  const bool ours = application.empty() || StartsWithNoCase(application, kDdeApplication);
  return ours && topic.empty() ? conversations_.Begin(peer) : kNoDdeConversation;
}

DdeAnswer DdeServer::Poke(const DdeCall& call, std::string_view item, uint32_t format) {
  const DdeItemCode code = ItemCode(item);
  // Admit comes first, so even a poke with an unknown item counts as a call and keeps the
  // conversation from seeming abandoned.
  if (!conversations_.Admit(call) || code == DdeItemCode::None || format != kDdeTextFormat) return {};
  DdeAnswer command = pokeHandler_(code);
  // A refusal may still have its reason told.
  if (!command.positive) return command;
  // The links are told only after the poked work has run. A refused poke sends nothing on them.
  return {true, [this, command, code] {
            if (command.sequel) command.sequel();
            SendOnLinks(code);
          }};
}

DdeAnswer DdeServer::Advise(const DdeCall& call, std::string_view item, DdeLinkOptions options) {
  DdeConversation* conversation = conversations_.Admit(call);
  const DdeItemCode code = ItemCode(item);
  if (!conversation || code == DdeItemCode::None) return {};
  if (conversations_.LinkCount() == kMostLinks) {
    return AnswerAndShow(false, Warning("Maximum advisories exceeded", kDdeApplication));
  }
  // One link for each item in a conversation: SendOnLinks looks only for the first match and
  // relies on this.
  if (std::ranges::count(conversation->links, code, &DdeLink::item) > 0) {
    return AnswerAndShow(false, Warning("Advisory (paste link) already established", kDdeApplication));
  }
  conversation->links.push_back({code, options});
  return {true};
}

DdeAnswer DdeServer::Unadvise(const DdeCall& call, std::string_view item) {
  DdeConversation* conversation = conversations_.Admit(call);
  // An empty item ends all of the conversation's links. An unknown one becomes None, which Advise
  // never stores, so it matches nothing.
  const auto named = [&](const DdeLink& link) { return item.empty() || link.item == ItemCode(item); };
  return {conversation && std::erase_if(conversation->links, named) > 0};
}

DdeAnswer DdeServer::Request(const DdeCall& call) {
  const DdeConversation* conversation = conversations_.Admit(call);
  if (!conversation) return {};
  peers_.Send(conversation->client, {call.conversation, "UserResponse", "Hello there.\r\n"});
  return AnswerAndShow(true, {"Got WM_DDE_REQUEST message", "DDEWndProc"});
}

DdeAnswer DdeServer::Execute(const DdeCall& call, std::string_view commands) {
  if (!conversations_.Admit(call)) return {};
  return AnswerAndShow(true, {CopyStringN(commands, kLongestCommands), "Server Received Execute Command"});
}

DdeAnswer DdeServer::Acknowledge(const DdeCall& call, bool positive) {
  DdeConversation* conversation = conversations_.Admit(call);
  if (!conversation) return {};
  conversation->acknowledgementTimer.stop();
  // The call names no item, so it settles the first link that waits. With none waiting it is
  // refused.
  const auto link = std::ranges::find_if(conversation->links, &DdeLink::waiting);
  if (link == conversation->links.end()) return {};
  link->waiting = false;
  return positive ? DdeAnswer{true} : AnswerAndShow(true, SendFailed());
}

DdeAnswer DdeServer::Terminate(const DdeCall& call) {
  if (!conversations_.Admit(call)) return {};
  conversations_.End(call.conversation);
  return {true};
}

void DdeServer::SendOnLinks(DdeItemCode item) {
  for (DdeConversation& conversation : conversations_.All()) {
    const auto link = std::ranges::find(conversation.links, item, &DdeLink::item);
    if (link == conversation.links.end()) continue;
    DdeData data{conversation.number, kLinkItem};
    // A deferred link gets only the notice, without the text, and no acknowledgement is awaited
    // for it.
    if (!link->options.deferredUpdate) {
      data.text = kLinkText;
      data.acknowledgementWanted = link->options.acknowledgementWanted;
    }
    if (data.acknowledgementWanted) {
      link->waiting = true;
      // Starting a running timer begins its full time anew, so a second link's data extends the
      // wait for the first.
      conversation.acknowledgementTimer.start(TimeOut(), this);
    }
    peers_.Send(conversation.client, data);
  }
}

void DdeServer::timerEvent(QTimerEvent* event) {
  // A client with a link has called again since Begin, so if it has left, its conversation goes
  // here and no failure is shown for it.
  conversations_.NoteDepartures();
  bool failed = false;
  for (DdeConversation& conversation : conversations_.All()) {
    if (conversation.acknowledgementTimer.timerId() != event->timerId()) continue;
    // A QBasicTimer fires repeatedly until it is stopped.
    conversation.acknowledgementTimer.stop();
    for (DdeLink& link : conversation.links) failed |= std::exchange(link.waiting, false);
  }
  // Shown after the loop, because calls that arrive under the box may change the list. Several
  // overdue links give one box.
  if (failed) Show(SendFailed());
}

int DdeServer::TimeOut() {
  // Read at first use and then kept, in milliseconds. Without an entry it is 10000, and a negative
  // value becomes 0.
  if (!timeOut_) timeOut_ = ParseDecimal(host_.Files().OpenProfile("server.ini").Get("Server", "DdeTimeOut", "10000"));
  return std::max(0, *timeOut_);
}

DdeAnswer DdeServer::AnswerAndShow(bool positive, Box box) {
  return {positive, [this, box = std::move(box)] { Show(box); }};
}

// Calls go on arriving under a box. Theirs wait their turn, or a busy client would pile up event loops without end.
void DdeServer::Show(Box box) {
  boxes_.push_back(std::move(box));
  // The box on show stays at the front until it is closed. A second one makes the size 2 and
  // returns at once; the outer loop shows it after removing the first.
  if (boxes_.size() > 1) return;
  for (; !boxes_.empty(); boxes_.pop_front()) host_.Boxes().Show(boxes_.front());
}

}  // namespace vorn::reader
