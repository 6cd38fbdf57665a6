/*
 * Turns what is typed or clicked in a file dialog into a file or a change of directory. The
 * current directory of the host's file system is the shared state: the constructor moves it to the
 * filter's folder, Accept moves it on, and the lists are read from wherever it stands. Accept
 * enters the typed folder first and then hands a plain name to AcceptName, which completes and
 * checks it and has WrittenPath give it the form to be stored.
 */
#include "lib/ui/file_choice.h"

#include <tuple>

#include "lib/paths.h"
#include "lib/text.h"

namespace vorn {
namespace {

// The constructor cuts a longer filter here: "*.bmp;*.dib;*.pcx" keeps "*.bmp;*.dib;". A pattern
// typed later is not cut.
constexpr size_t kLongestFilter = 12;
constexpr std::string_view kCaption = "File Selection...";
constexpr std::string_view kProgramPattern = "*.exe";
constexpr std::string_view kPathTooLong =
    "The path is longer than %d characters:\n%ls\n\n"
    "Choose a shorter one, or give its folder a drive letter in win.ini.";

std::string_view FirstPattern(std::string_view filter) { return TakeUntil(filter, ';'); }

}  // namespace

FileChoice::FileChoice(Host& host, const FileRequest& request, PathOptions& options)
    : host_(host),
      request_(request),
      options_(options),
      filter_(CopyStringN(request.filter, kLongestFilter)),
      programs_(EqualNoCase(FileNameOf(FirstPattern(filter_)), kProgramPattern)),
      startDirectory_(host.Files().CurrentDirectory()) {
  // A relative document path counts from the directory that is current now, so it is completed
  // before the filter's folder is entered.
  if (!request_.documentPath.empty()) request_.documentPath = FullFilePath(host.Files(), request.documentPath);
  const std::string_view folder = FolderOf(FirstPattern(filter_));
  if (host.Files().EnterDirectory(folder)) filter_.erase(0, folder.size());
}

std::string FileChoice::FirstName() const {
  return request_.mode == FileMode::Save && !request_.proposedPath.empty() ? request_.proposedPath : FilterName();
}

FileChoice::FileLists FileChoice::FillFileLists() const {
  const FileSystem& files = host_.Files();
  const FileSystem::Listing listing = files.List(".");
  FileLists lists;
  for (const std::string& name : listing.files) {
    if (IsListed(name)) lists.files.push_back(name);
  }
  // At the root ".." leads back to the same directory, and then there is no line for going up.
  if (files.FullPath("..") != files.CurrentDirectory()) lists.places.emplace_back("[..]");
  for (const std::string& name : listing.directories) lists.places.push_back("[" + name + "]");
  for (const char letter : files.Drives()) lists.places.push_back(Format("[-%c-]", LowerCase(letter)));
  return lists;
}

std::string FileChoice::NameOfPlace(std::string_view place) {
  // "[-d-]" becomes "d:.", whose dot Accept does not take for a file name, and "[docs]" becomes
  // "docs/", which has none. So either one just changes the directory.
  if (MatchesPattern(place, "[-?-]")) return Format("%c:.", place[2]);
  return std::string(place.substr(1, place.size() - 2)) + "/";
}

FileChoice::Step FileChoice::Accept(std::string_view typed) {
  // Blanks around a name are not part of it, and a name of blanks alone is none.
  typed = Trim(typed);
  std::string_view name = FileNameOf(typed);
  // With the name emptied, the whole of a text like "../.." goes to EnterDirectory below.
  if (name == "." || name == "..") name = {};
  if (!host_.Files().EnterDirectory(typed.substr(0, typed.size() - name.size()))) {
    return Refuse(typed, "Bad Drive Or Directory", "Warning");
  }
  // A typed pattern replaces the filter for the lists and for the default extension, and settles
  // anew whether programs are listed.
  if (HasWildcards(name)) {
    filter_ = name;
    programs_ = EqualNoCase(FirstPattern(name), kProgramPattern);
  }
  if (name.empty() || HasWildcards(name)) return {.name = FilterName()};
  return AcceptName(std::string(name));
}

// The name's directory is the current one by now.
FileChoice::Step FileChoice::AcceptName(const std::string& name) {
  // The name keeps its case: it is the file that is opened or written, also beside one that differs only in case.
  const FileSystem& files = host_.Files();
  std::string fullPath = FullFilePath(files, DefaultExtension(name));
  // Under "*.exe" a typed "tool" means "tool.exe" first; the bare name is taken when that file is
  // missing and "tool" exists.
  if (programs_ && !files.Exists(fullPath) && files.Exists(name)) fullPath = FullFilePath(files, name);
  const bool exists = files.Exists(fullPath);
  if (request_.mode == FileMode::OpenExisting && !exists) return Refuse(name, "File Does Not Exist", kCaption);
  if (request_.mode == FileMode::Save && exists &&
      !host_.Boxes().Confirm("File Exists, Overwrite It?", kCaption, Icon::Question)) {
    // Neither a file nor a refusal: the dialog stays open with this name and does not beep.
    return {.name = name};
  }
  std::string path = WrittenPath(fullPath);
  // The limit applies to the path as it will be stored, so a relative path can pass where the full
  // one would be too long.
  if (path.size() > kLongestPath) return Refuse(name, Format(kPathTooLong, kLongestPath, path), kCaption);
  return {.chosen = ChosenFile{std::move(path), fullPath}};
}

FileChoice::Step FileChoice::Refuse(std::string_view name, std::string_view reason, std::string_view caption) const {
  host_.Boxes().Tell(reason, caption, Icon::Stop);
  return {.name = std::string(name), .refused = true};
}

// Goes back to the directory from before the constructor entered the filter's folder. After a
// choice this is not called, and the current directory stays where the choice led.
void FileChoice::Cancel() { std::ignore = host_.Files().EnterDirectory(startDirectory_); }

bool FileChoice::IsListed(const std::string& name) const {
  for (std::string_view rest = filter_; !rest.empty();) {
    if (MatchesPattern(name, Trim(TakeUntil(rest, ';')))) return true;
  }
  if (!programs_) return false;
  const std::optional<FileInfo> info = host_.Files().Info(name);
  return info && info->program;
}

// With the filter "*.BMP", "plan" becomes "plan.bmp". A dot anywhere in the name, or a wildcard in
// the filter's extension, leaves the name as it is.
std::string FileChoice::DefaultExtension(std::string_view name) const {
  const std::string_view extension = PartsOf(FirstPattern(filter_)).extension;
  // The filters spell their patterns in capitals, while the suite's files have their extensions in lower case.
  return std::string(name).append(FindChar(name, '.') || HasWildcards(extension) ? "" : LowerCase(extension));
}

std::string FileChoice::WrittenPath(const std::string& fullPath) {
  const PathParts file = PartsOf(fullPath);
  // Without a document the file stands in for it, so the drives agree and the options stay as they
  // are.
  const PathParts document = request_.documentPath.empty() ? file : PartsOf(request_.documentPath);
  // No relative path leads to another drive. The caller's options themselves change here, so the
  // dialog must set its buttons again after Accept.
  if (file.drive != document.drive) options_ = {.includeDriveSpec = true};
  if (options_.includeDriveSpec) return fullPath;
  if (!options_.relativePathOption) return fullPath.substr(file.drive.size());
  return RelativePath(document.directory, file.directory).append(FileNameOf(fullPath));
}

}  // namespace vorn
