/*
 * Keeps the table of open conversations and decides which peer may use each. Begin and Admit first
 * catch up with departed peers, so both judge by who is present now. The conversations lie in a
 * list, so a pointer from Admit stays good while others are erased.
 */
#include "reader/window/dde_conversations.h"

#include <algorithm>
#include <limits>

#include <QRandomGenerator>

namespace vorn::reader {

using Clock = std::chrono::steady_clock;

uint32_t DdeConversations::Begin(const std::string& peer) {
  NoteDepartures(peer);
  if (conversations_.size() == kMost) EndOneAbandoned();
  // Still full: no conversation without a client has been idle long enough to give way.
  if (conversations_.size() == kMost) return kNoDdeConversation;
  uint32_t number = kNoDdeConversation;
  // Drawn again when the number is taken or is the one that means no conversation.
  while (number == kNoDdeConversation || Find(number)) {
    number = QRandomGenerator::system()->bounded(std::numeric_limits<int32_t>::max());
  }
  conversations_.push_back({.number = number, .client = peer, .lastCall = Clock::now()});
  return number;
}

DdeConversation* DdeConversations::Admit(const DdeCall& call) {
  NoteDepartures(call.peer);
  DdeConversation* conversation = Find(call.conversation);
  // Once the client has left, value_or makes any caller match; until then only the client itself
  // does.
  if (!conversation || conversation->client.value_or(call.peer) != call.peer) return nullptr;
  conversation->clientCalledAgain = true;
  conversation->lastCall = Clock::now();
  return conversation;
}

void DdeConversations::End(uint32_t number) {
  conversations_.remove_if([&](const DdeConversation& conversation) { return conversation.number == number; });
}

// Asking when it matters, rather than watching, cannot miss a peer that leaves right after its call.
void DdeConversations::NoteDepartures(std::string_view caller) {
  for (auto it = conversations_.begin(); it != conversations_.end();) {
    const bool left = it->client && it->client != caller && !peers_.IsPresent(*it->client);
    if (left) it->client.reset();
    // A client that left after Begin alone leaves its conversation open to others; after a further
    // call the conversation ends with it.
    it = left && it->clientCalledAgain ? conversations_.erase(it) : std::next(it);
  }
}

size_t DdeConversations::LinkCount() const {
  size_t count = 0;
  for (const DdeConversation& conversation : conversations_) count += conversation.links.size();
  return count;
}

DdeConversation* DdeConversations::Find(uint32_t number) {
  const auto found = std::ranges::find(conversations_, number, &DdeConversation::number);
  return found == conversations_.end() ? nullptr : &*found;
}

void DdeConversations::EndOneAbandoned() {
  // Takes the first that is old enough in order of beginning, not the one idle longest.
  const auto abandoned = std::ranges::find_if(conversations_, [this](const DdeConversation& conversation) {
    return !conversation.client && Clock::now() - conversation.lastCall >= abandonedAfter_;
  });
  if (abandoned != conversations_.end()) conversations_.erase(abandoned);
}

}  // namespace vorn::reader
