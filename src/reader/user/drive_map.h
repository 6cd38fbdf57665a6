// The reader's table that redirects drive letters, so that stored paths outlive a move of the documents.
#pragma once

#include <string>
#include <vector>

#include "reader/user/identity.h"

namespace vorn::reader {

class DriveMap {
 public:
  static constexpr int kDrives = 26;

  DriveMap() { ResetDriveMap(); }
  void ResetDriveMap();

  // In lower case. Anything that is no letter comes back as it is.
  char MapDriveLetter(char letter) const;
  // Letters in either case. A drive that is redirected to itself is not redirected.
  void Redirect(char from, char to);
  // "C -> D" for each redirected drive, in drive order.
  std::vector<std::string> Reassignments() const;

  // A missing file changes nothing and is no failure. Of a short one, the bytes that it has are in force.
  Status LoadDriveMap(const Host& host, const Identity& identity);
  Status SaveDriveMap(const Host& host, const Identity& identity) const;

  bool operator==(const DriveMap&) const = default;

 private:
  std::string targets_;  // A lower-case letter for each drive; the file holds just these.
};

}  // namespace vorn::reader
