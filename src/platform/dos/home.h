// The home folder, which holds win.ini and the suite's own drives, and where the running program lies.
#pragma once

#include <string_view>

#include "platform/dos/host_file.h"

namespace vorn {

// $VORN_HOME, else vorn in the user's data folder.
HostPath HomeFolder();
// The folder of the running program, and the pattern of a new home that is shipped with it.
HostPath ProgramFolder();
HostPath ShippedHome();

// Sets a new home up from the shipped files. In an existing one it refreshes the shipped files that the user has
// neither changed nor removed, and no others.
Status PrepareHome(const HostPath& home, const HostPath& shipped);

// Held by every running instance of a program of this user; tells the first from later ones.
class InstanceLock {
 public:
  InstanceLock(const HostPath& home, std::string_view program);
  bool IsFirst() const { return first_; }

 private:
  FileDescriptor file_;
  bool first_ = true;
};

}  // namespace vorn
