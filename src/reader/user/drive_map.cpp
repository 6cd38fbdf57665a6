#include "reader/user/drive_map.h"

#include "platform/dos/ascii.h"
#include "reader/user/user_files.h"

namespace vorn::reader {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

std::string DriveMapFile(const Host& host, const Identity& identity) {
  return host.InstallPath(Format("etc/%s.asg", UserIdName(identity)));
}

}  // namespace

void DriveMap::ResetDriveMap() { targets_ = kLetters; }

char DriveMap::MapDriveLetter(char letter) const {
  return IsLetter(letter) ? targets_[kLetters.find(LowerCase(letter))] : letter;
}

void DriveMap::Redirect(char from, char to) {
  if (IsLetter(from)) targets_[kLetters.find(LowerCase(from))] = LowerCase(IsLetter(to) ? to : from);
}

std::vector<std::string> DriveMap::Reassignments() const {
  std::vector<std::string> lines;
  for (const char drive : kLetters) {
    const char target = MapDriveLetter(drive);
    if (target != drive) lines.push_back(Format("%c -> %c", UpperCase(drive), UpperCase(target)));
  }
  return lines;
}

Status DriveMap::LoadDriveMap(const Host& host, const Identity& identity) {
  const Result<std::string> stored =
      host.Files().Read(DriveMapFile(host, identity), Links::Refuse, UserIdNaming(identity));
  if (!stored) return stored.Failure().IsNotFound() ? Status() : stored.Failure();
  for (size_t drive = 0; drive < std::min(stored->size(), kLetters.size()); ++drive) {
    Redirect(kLetters[drive], (*stored)[drive]);
  }
  return stored->size() < kLetters.size() ? Error{"The file is cut short"} : Status();
}

Status DriveMap::SaveDriveMap(const Host& host, const Identity& identity) const {
  return host.Files().Replace(DriveMapFile(host, identity), targets_, std::nullopt, UserFileRules(identity),
                              UserIdNaming(identity));
}

}  // namespace vorn::reader
