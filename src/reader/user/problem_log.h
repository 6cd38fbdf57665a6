// The shared log to which readers add their reports of faults in a publication.
#pragma once

#include <ctime>
#include <string>

#include "reader/document/history_ring.h"
#include "reader/document/viewing.h"
#include "reader/user/user_profile.h"

namespace vorn::reader {

constexpr size_t kLongestAddress = 1999;
constexpr size_t kLongestProblemDescription = 7999;

struct ProblemReport {
  std::string address;
  std::string description;
  std::tm localTime{};
};

// Every failure has been reported when a function returns false.
class ProblemLog {
 public:
  // A document must be open.
  ProblemLog(Host& host, const Identity& identity, const Viewing& viewing, const HistoryRing& ring)
      : host_(host), profile_(host, identity), viewing_(viewing), ring_(ring) {}

  std::optional<std::string_view> DocumentTitle() const;
  std::optional<std::string_view> FrameTitle() const;
  // The address of the reader's last report.
  std::string RememberedAddress() const;

  bool AppendProblemReport(const ProblemReport& report) const;
  // Asks for the diskette, and before replacing a log on it. Declining is no failure.
  bool CopyToDiskette(char drive) const;

 private:
  std::string Path() const;
  std::string Entry(const ProblemReport& report) const;
  void RememberAddress(std::string_view address) const;

  Host& host_;
  UserProfile profile_;
  const Viewing& viewing_;
  const HistoryRing& ring_;
};

}  // namespace vorn::reader
