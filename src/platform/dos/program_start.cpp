#include "platform/dos/program_start.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <tuple>

#include "platform/dos/ascii.h"
#include "platform/dos/code_page.h"
#include "platform/dos/dos_path.h"

namespace vorn {
namespace {

// A host directory lies on several drives, so a started program is told which one is meant.
constexpr const char* kDriveVariable = "VORN_DRIVE";

// The programs that read their command line as one text.
constexpr std::string_view kWindowPrograms[] = {"folio", "foliolite", "platemaker", "plateshow", "magnilens"};

std::string TakeWord(std::string_view& rest) {
  std::string word;
  for (bool quoted = false; !rest.empty() && (quoted || !IsSpace(rest[0])); rest.remove_prefix(1)) {
    if (rest[0] == '"') {
      quoted = !quoted;
    } else {
      word += rest[0];
    }
  }
  rest = Trim(rest);
  return word;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> EnvironmentFor(const FileSystem& files) {
  std::vector<std::string> variables = {std::string(kDriveVariable) + "=" + files.CurrentDrive(),
                                        "VORN_HOME=" + files.Home().string()};
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable = *entry;
    if (!variable.starts_with("VORN_DRIVE=") && !variable.starts_with("VORN_HOME=")) variables.emplace_back(variable);
  }
  return variables;
}

StartResult ResultOf(int error) {
  switch (error) {
    case 0: return StartResult::Started;
    case ENOMEM:
    case EAGAIN: return StartResult::OutOfMemory;
    case ENOENT: return StartResult::FileNotFound;
    case ENOTDIR: return StartResult::PathNotFound;
    case ENOEXEC: return StartResult::InvalidProgram;
    default: return StartResult::AccessDenied;
  }
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> words;
  for (commandLine = Trim(commandLine); !commandLine.empty();) words.push_back(TakeWord(commandLine));
  return words;
}

std::string QuoteArgument(std::string_view path) {
  return std::ranges::any_of(path, IsSpace) ? '"' + std::string(path) + '"' : std::string(path);
}

StartResult HostProgramStarter::Start(std::string_view commandLine) {
  std::string_view tail = Trim(commandLine);
  std::string name = TakeWord(tail);
  if (EndsWithNoCase(name, ".exe")) name.resize(name.size() - 4);
  if (name.empty()) return StartResult::FileNotFound;

  const std::string fileName = LowerCase(FileNameOf(name));
  if (std::ranges::count(kWindowPrograms, fileName) > 0) {
    Arguments arguments = {programFolder_ / fileName};
    if (!tail.empty()) arguments.push_back(ToUtf8(tail));
    return Spawn(std::move(arguments));
  }

  Arguments arguments = HostCommand(name);
  if (arguments.empty()) {
    return files_.IsDirectory(FolderOf(name)) ? StartResult::FileNotFound : StartResult::PathNotFound;
  }
  for (const std::string& word : SplitCommandLine(tail)) arguments.push_back(HostArgument(word));
  return Spawn(std::move(arguments));
}

// The host program with its leading arguments; empty when the name gives none.
HostProgramStarter::Arguments HostProgramStarter::HostCommand(const std::string& name) const {
  const bool bare = FolderOf(name).empty();
  if (const HostPath sibling = programFolder_ / ToUtf8(LowerCase(name)); bare && HostFileInfo(sibling))
    return {sibling};

  const bool isPif = EndsWithNoCase(name, ".pif");
  const Profile pif = files_.OpenProfile(isPif ? name : name + ".pif");
  if (const std::optional<std::string> command = pif.Find("Program", "Command")) return SplitCommandLine(*command);
  if (isPif) return {};
  if (bare) return {ToUtf8(name)};

  const std::string path = files_.FromArgument(name);
  if (!files_.Exists(path)) return {};
  return {*files_.ToHost(path)};
}

std::string HostProgramStarter::HostArgument(const std::string& word) const {
  const bool isPath = (HasDrive(word) && word.size() > 2 && IsSeparator(word[2])) || files_.Exists(word);
  const HostPath asWritten = ToUtf8(word);
  return isPath ? files_.ToHost(word).ValueOr(asWritten) : asWritten;
}

StartResult HostProgramStarter::Spawn(Arguments arguments) const {
  std::vector<std::string> environment = EnvironmentFor(files_);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (files_.IsDirectory(".")) posix_spawn_file_actions_addchdir_np(&actions, files_.ToHost(".")->c_str());
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                 Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // Nobody wants the exit status, but it must be fetched for the process to go away.
  if (error == 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return ResultOf(error);
}

void EnterCallersDirectory(FileSystem& files) {
  const char* drive = std::getenv(kDriveVariable);
  std::error_code ignored;
  const std::optional<std::string> path = files.FromHost(std::filesystem::current_path(ignored), drive ? *drive : '\0');
  // A directory that no drive reaches leaves the program at the root of C:.
  if (path) std::ignore = files.EnterDirectory(*path);
}

}  // namespace vorn
