#include "reader/user/diskette_transfer.h"

#include "lib/paths.h"
#include "platform/dos/ascii.h"
#include "reader/user/user_files.h"

namespace vorn::reader {
namespace {

struct CarriedFile {
  std::string_view contents;
  std::string_view directory;
  std::string_view extension;
  std::string UserFileNames::*own;

  // The file that the notes or the bookmarks read, named after the login as the host spells it.
  std::string OnHardDisk(const Host& host, const Identity& identity) const {
    return BuildUserFileNames(host, identity).*own;
  }
  std::string Backup(const Host& host, const Identity& identity) const {
    return Format("%s\\%s\\%s.BAK", host.ApplDir(), UpperCase(directory), UserIdName(identity));
  }
  std::string OnDiskette(char drive, const Identity& identity) const {
    return Format("%c:\\%s.%s", drive, identity.userId, extension);
  }
};

constexpr CarriedFile kCarriedFiles[] = {{"user notes", "etc", "udn", &UserFileNames::privateNotes},
                                         {"bookmarks", "bookmark", "bmk", &UserFileNames::bookmarks}};
constexpr std::string_view kStatusCaption = "Copy Status";

bool AskForDiskette(Host& host, std::string_view request, char drive) {
  const std::string text =
      Format("Please insert %s user note and bookmark files into . . .\n\nDrive %c:", request, drive);
  return host.Boxes().Ask(text, "Pause...", Buttons::OkCancel) == Answer::Ok;
}

// A copy onto the hard disk is the reader's own file, as the one it replaces; any other is no more readable than its
// source.
bool CopyOrTell(Host& host, std::string_view source, std::string_view target, Naming targetNaming,
                std::string_view problem, std::optional<FileRules> rules = std::nullopt) {
  if (!rules) rules = FileRules(Links::Refuse, Access::Kept, host.Files().Permissions(source));
  if (CopyFileLz(host.Files(), source, target, *rules, targetNaming)) return true;
  host.Boxes().Tell(problem, "Problem");
  return false;
}

}  // namespace

bool CopyFilesToDiskette(Host& host, const Identity& identity, char drive) {
  if (!AskForDiskette(host, "a formatted floppy for", drive)) return false;
  std::string copied;
  bool failed = false;
  for (const CarriedFile& file : kCarriedFiles) {
    const std::string source = file.OnHardDisk(host, identity);
    if (!host.Files().Exists(source, Naming::Exact)) continue;
    const std::string problem = Format("Error in copying private %s to floppy", file.contents);
    if (CopyOrTell(host, source, file.OnDiskette(drive, identity), Naming::AnyCase, problem)) {
      copied += Format("Private %s copied to floppy disk.\r\n\r\n", file.contents);
    } else {
      failed = true;
    }
  }
  host.Boxes().Tell(copied.empty() ? "No files copied to floppy disk." : copied, kStatusCaption);
  return !failed;
}

bool CopyFilesFromDiskette(Host& host, const Identity& identity, char drive, UserNotes& notes) {
  if (!AskForDiskette(host, "the floppy containing the", drive)) return false;
  std::string copied;
  std::string backedUp;
  bool failed = false;
  for (const CarriedFile& file : kCarriedFiles) {
    const std::string source = file.OnDiskette(drive, identity);
    const std::string target = file.OnHardDisk(host, identity);
    if (!host.Files().Exists(source)) continue;
    if (host.Files().Exists(target, Naming::Exact)) {
      const std::string backup = file.Backup(host, identity);
      if (!CopyOrTell(host, target, backup, UserIdNaming(identity),
                      Format("Error in backing up existing private %s", file.contents))) {
        failed = true;
        continue;
      }
      backedUp += Format("Existing %s backed up to <%s>.\r\n\r\n", file.contents, backup);
    }
    if (CopyOrTell(host, source, target, Naming::Exact,
                   Format("Error in copying private %s to hard disk", file.contents), UserFileRules(identity))) {
      copied += Format("Private %s copied to hard disk.\r\n\r\n", file.contents);
    } else {
      failed = true;
    }
  }
  notes.LoadUserNotes();
  host.Boxes().Tell(copied.empty() ? "No files copied to hard disk." : copied + backedUp, kStatusCaption);
  return !failed;
}

}  // namespace vorn::reader
