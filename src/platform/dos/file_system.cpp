#include "platform/dos/file_system.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/dos/ascii.h"
#include "platform/dos/code_page.h"
#include "platform/dos/dos_path.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

HostPath DriveRoot(const HostPath& home, const std::string& setting) {
  const char* userHome = std::getenv("HOME");
  if (userHome && (setting == "~" || setting.starts_with("~/"))) return userHome + setting.substr(1);
  return home / setting;
}

template <typename Visit>
void ForEachEntry(const HostPath& folder, Visit visit) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
    visit(*it);
  }
}

// The entry of that name, else one that differs only in case, else the name as given, which is how a new file is
// created.
HostPath FindEntry(const HostPath& folder, const std::string& name, Naming naming = Naming::AnyCase) {
  std::error_code ignored;
  if (naming == Naming::Exact || fs::exists(fs::symlink_status(folder / name, ignored))) return folder / name;
  std::string match;
  ForEachEntry(folder, [&](const fs::directory_entry& entry) {
    const std::string other = entry.path().filename();
    if (EqualNoCase(other, name) && (match.empty() || other < match)) match = other;
  });
  return folder / (match.empty() ? name : match);
}

std::optional<std::string> SpellableName(const std::string& hostName) {
  return hostName.find('\\') == std::string::npos ? FromUtf8(hostName) : std::nullopt;
}

}  // namespace

FileSystem::FileSystem(HostPath home) : home_(std::move(home)) {
  drives_['C'].root = home_ / "drive_c";
  const Profile winIni = WinIni();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string folder = winIni.Get("Drives", {&letter, 1});
    if (!folder.empty()) drives_[letter].root = DriveRoot(home_, folder);
  }
}

std::string FileSystem::Drives() const {
  std::string letters;
  for (const auto& [letter, drive] : drives_) letters += letter;
  return letters;
}

Status FileSystem::ChangeDrive(char letter) {
  if (!IsDirectory(std::string{letter, ':', '/'})) return Error::FromCode(std::errc::no_such_device);
  currentDrive_ = UpperCase(letter);
  return {};
}

Status FileSystem::ChangeDirectory(std::string_view path) {
  if (!IsDirectory(path)) return Error::FromCode(std::errc::no_such_file_or_directory);
  // Paths built on it then name its folders as the host spells them.
  Location location = Locate(SpelledPath(path));
  drives_[location.drive].directory = std::move(location.components);
  return {};
}

Status FileSystem::EnterDirectory(std::string_view path) {
  if (Status changed = ChangeDirectory(path); !changed) return changed;
  currentDrive_ = Locate(path).drive;
  return {};
}

FileSystem::Location FileSystem::Locate(std::string_view path) const {
  Location location{HasDrive(path) ? UpperCase(path[0]) : currentDrive_};
  if (HasDrive(path)) path.remove_prefix(2);
  const auto drive = drives_.find(location.drive);
  if (drive != drives_.end() && (path.empty() || !IsSeparator(path[0]))) location.components = drive->second.directory;
  for (const std::string_view component : ComponentsOf(path)) {
    if (component == "..") {
      if (!location.components.empty()) location.components.pop_back();
    } else if (component != ".") {
      location.components.emplace_back(component);
    }
  }
  return location;
}

std::string FileSystem::FullPath(std::string_view path) const {
  const Location location = Locate(path);
  std::string full{location.drive, ':'};
  for (const std::string& component : location.components) full += "/" + component;
  return location.components.empty() ? full + "/" : full;
}

template <typename Visit>
Result<HostPath> FileSystem::Walk(std::string_view path, Naming naming, Visit visit) const {
  if (path.find('\0') != std::string_view::npos) return Error::FromCode(std::errc::invalid_argument);
  const Location location = Locate(path);
  const auto drive = drives_.find(location.drive);
  if (drive == drives_.end()) return Error{"No such drive", std::errc::no_such_file_or_directory};
  HostPath host = drive->second.root;
  for (size_t i = 0; i < location.components.size(); ++i) {
    const std::string& component = location.components[i];
    // Only the last name is the file that the naming speaks of; the folders on the way are found as usual.
    host = FindEntry(host, ToUtf8(component), i + 1 == location.components.size() ? naming : Naming::AnyCase);
    visit(host, component);
  }
  return host;
}

std::string FileSystem::SpelledPath(std::string_view path, Naming naming) const {
  std::string spelled{Locate(path).drive, ':'};
  const Result<HostPath> host = Walk(path, naming, [&](const HostPath& entry, const std::string& given) {
    spelled += "/" + SpellableName(entry.filename()).value_or(given);
  });
  if (!host) return FullPath(path);
  return spelled.size() == 2 ? spelled + "/" : spelled;
}

Result<HostPath> FileSystem::ToHost(std::string_view path, Naming naming) const {
  return Walk(path, naming, [](const HostPath&, const std::string&) {});
}

std::optional<std::string> FileSystem::FromHost(const HostPath& path, char preferredDrive) const {
  std::error_code ignored;
  const HostPath real = fs::weakly_canonical(path, ignored);
  std::optional<std::string> shortest;
  for (const auto& [letter, drive] : drives_) {
    const HostPath inside = real.lexically_relative(fs::weakly_canonical(drive.root, ignored));
    const std::optional<std::string> name = SpellableName(inside);
    if (inside.empty() || *inside.begin() == ".." || !name) continue;
    std::string candidate = FullPath(std::string{letter, ':', '/'} + *name);
    if (letter == preferredDrive) return candidate;
    if (!shortest || candidate.size() < shortest->size()) shortest = std::move(candidate);
  }
  return shortest;
}

std::string FileSystem::FromArgument(std::string_view path) const {
  const HostPath host = ToUtf8(path);
  if (!host.is_absolute() || Exists(path) || !HostFileInfo(host)) return std::string(path);
  return FromHost(host).value_or(std::string(path));
}

std::optional<FileInfo> FileSystem::Info(std::string_view path, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? HostFileInfo(*host) : std::nullopt;
}

bool FileSystem::IsDirectory(std::string_view path) const {
  const Result<HostPath> host = ToHost(path);
  std::error_code ignored;
  return host && fs::is_directory(*host, ignored);
}

uint64_t FileSystem::FreeSpace() const {
  std::error_code error;
  const fs::space_info space = fs::space(ToHost(".").ValueOr(home_), error);
  return error ? 0 : space.available;
}

FileSystem::Listing FileSystem::List(std::string_view directory) const {
  Listing listing;
  ForEachEntry(ToHost(directory).ValueOr({}), [&](const fs::directory_entry& entry) {
    const std::optional<std::string> name = SpellableName(entry.path().filename());
    if (!name || name->starts_with('.')) return;
    std::error_code ignored;
    if (entry.is_directory(ignored)) listing.directories.push_back(*name);
    if (entry.is_regular_file(ignored)) listing.files.push_back(*name);
  });
  const auto folded = [](const std::string& name) { return LowerCase(name); };
  std::ranges::sort(listing.directories, {}, folded);
  std::ranges::sort(listing.files, {}, folded);
  return listing;
}

Result<std::string> FileSystem::Read(std::string_view path, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? ReadHostFile(*host) : host.Failure();
}

Result<std::string> FileSystem::Read(std::string_view path, Links links, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? ReadHostFile(*host, links) : host.Failure();
}

Result<InputFile> FileSystem::Open(std::string_view path, Links links, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? InputFile::Open(*host, links) : host.Failure();
}

Result<FileIdentity> FileSystem::Identify(std::string_view path, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? HostFileIdentity(*host) : host.Failure();
}

Status FileSystem::CheckIdentity(std::string_view path, const FileIdentity& expected, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? CheckHostFileIdentity(*host, expected) : host.Failure();
}

Result<std::string> FileSystem::Read(std::string_view path, const FileIdentity& expected, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? ReadHostFile(*host, expected) : host.Failure();
}

Result<FileIdentity> FileSystem::Replace(std::string_view path, const FileIdentity& expected, std::string_view bytes,
                                         Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? ReplaceHostFile(*host, expected, bytes) : host.Failure();
}

Result<InputFile> FileSystem::Open(std::string_view path, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? InputFile::Open(*host) : host.Failure();
}

Status FileSystem::Replace(std::string_view path, std::string_view bytes, std::optional<FileTime> modified,
                           FileRules rules, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? ReplaceHostFile(*host, bytes, modified, rules) : host.Failure();
}

Status FileSystem::Update(std::string_view path, const FileChange& change, std::optional<FileTime> modified,
                          FileRules rules, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? UpdateHostFile(*host, change, modified, rules) : host.Failure();
}

Status FileSystem::Append(std::string_view path, std::string_view bytes, FileRules rules) const {
  const Result<HostPath> host = ToHost(path);
  return host ? AppendHostFile(*host, bytes, rules) : host.Failure();
}

std::optional<uint32_t> FileSystem::Permissions(std::string_view path, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? HostFilePermissions(*host) : std::nullopt;
}

Status FileSystem::Remove(std::string_view path, Naming naming) const {
  const std::optional<FileInfo> info = Info(path, naming);
  if (!info) return {};
  if (info->readOnly) return Error{"The file is read-only", std::errc::permission_denied};
  if (unlink(ToHost(path, naming)->c_str()) != 0) return Error::FromErrno();
  return {};
}

Status FileSystem::MakeDirectory(std::string_view path) const {
  const Result<HostPath> host = ToHost(path);
  if (!host) return host.Failure();
  std::error_code error;
  fs::create_directories(*host, error);
  return error ? Error{error.message()} : Status();
}

Status FileSystem::SetTime(std::string_view path, FileTime modified, Naming naming) const {
  const Result<HostPath> host = ToHost(path, naming);
  return host ? SetHostFileTime(*host, modified) : host.Failure();
}

Profile FileSystem::OpenProfile(std::string_view path, FileRules rules) const {
  return FolderOf(path).empty() ? Profile(FindEntry(home_, ToUtf8(path)), rules) : Profile(ToHost(path), rules);
}

}  // namespace vorn
