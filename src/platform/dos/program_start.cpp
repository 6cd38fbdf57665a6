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

// A double quote opens and closes a stretch in which blanks belong to the word; within it, two double quotes stand
// for one. So every text comes back whole from the quoting below.
std::string TakeWord(std::string_view& rest) {
  std::string word;
  bool quoted = false;
  for (; !rest.empty() && (quoted || !IsSpace(rest[0])); rest.remove_prefix(1)) {
    if (rest[0] != '"') {
      word += rest[0];
    } else if (quoted && rest.size() > 1 && rest[1] == '"') {
      word += '"';
      rest.remove_prefix(1);
    } else {
      quoted = !quoted;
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

std::string QuoteArgument(std::string_view text) {
  const bool plain = !text.empty() && std::ranges::none_of(text, [](char c) { return IsSpace(c) || c == '"'; });
  if (plain) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
  return quoted + '"';
}

Result<std::string> SystemEditor() {
  const char* editor = std::getenv("EDITOR");
  const std::optional<std::string> named = FromUtf8(editor ? editor : "");
  if (!named)
    return Error{"The editor cannot be started: " + std::string(kNotInCodePage) + ".\nEDITOR=" + ShownUtf8(editor)};
  return named->empty() ? "write.exe" : *named;
}

StartResult HostProgramStarter::Start(std::string_view commandLine) {
  std::string_view tail = Trim(commandLine);
  const std::string written = TakeWord(tail);
  std::string name = written;
  if (EndsWithNoCase(name, ".exe")) name.resize(name.size() - 4);
  if (name.empty()) return StartResult::FileNotFound;

  const std::string fileName = LowerCase(FileNameOf(name));
  if (std::ranges::count(kWindowPrograms, fileName) > 0) {
    Arguments arguments = {programFolder_ / fileName};
    if (!tail.empty()) arguments.push_back(ToUtf8(tail));
    return Spawn(std::move(arguments));
  }

  const Arguments words = SplitCommandLine(tail);
  if (const std::optional<HostPath> sibling = Sibling(name)) return StartHostCommand({*sibling}, words);

  const bool isPif = EndsWithNoCase(name, ".pif");
  const Profile pif = files_.OpenProfile(isPif ? name : name + ".pif");
  if (Arguments command = SplitCommandLine(pif.Get("Program", "Command")); !command.empty()) {
    return StartPif(pif, std::move(command), words);
  }
  if (isPif) return NotFound(name);
  // A host program is called as its file is named, and that name may end in ".exe" after all.
  const StartResult started = StartHostProgram(name, words);
  const bool missing = started == StartResult::FileNotFound || started == StartResult::PathNotFound;
  return missing && name != written ? StartHostProgram(written, words) : started;
}

StartResult HostProgramStarter::StartHostProgram(const std::string& name, const Arguments& words) const {
  if (FolderOf(name).empty()) return StartHostCommand({ToUtf8(name)}, words);
  const std::string path = files_.FromArgument(name);
  return files_.Exists(path) ? StartHostCommand({*files_.ToHost(path)}, words) : NotFound(name);
}

std::optional<HostPath> HostProgramStarter::Sibling(const std::string& name) const {
  const HostPath sibling = programFolder_ / ToUtf8(LowerCase(name));
  return FolderOf(name).empty() && HostFileInfo(sibling) ? std::optional(sibling) : std::nullopt;
}

StartResult HostProgramStarter::StartPif(const Profile& pif, Arguments command, const Arguments& words) const {
  if (const std::optional<HostPath> sibling = Sibling(command[0])) command[0] = *sibling;
  const Arguments withheld = SplitCommandLine(pif.Get("Program", "Withheld"));
  Arguments passed;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::optional<std::string> content = i + 1 < words.size() ? pif.Find("Outputs", words[i]) : std::nullopt;
    if (!content) {
      passed.push_back(words[i]);
      continue;
    }
    const std::string& option = words[i];
    const std::string& file = words[++i];
    // Such a file is the suite's own, like the parser's error file, so no link may lead its content elsewhere.
    if (const Status made =
            files_.Replace(file, content->empty() ? "" : *content + "\r\n", std::nullopt, Links::Refuse);
        !made) {
      return made.Failure().IsNotFound() ? StartResult::PathNotFound : StartResult::AccessDenied;
    }
    if (std::ranges::count(withheld, option) == 0) passed.insert(passed.end(), {option, file});
  }
  return StartHostCommand(std::move(command), passed);
}

StartResult HostProgramStarter::StartHostCommand(Arguments command, const Arguments& words) const {
  for (const std::string& word : words) command.push_back(HostArgument(word));
  return Spawn(std::move(command));
}

StartResult HostProgramStarter::NotFound(const std::string& name) const {
  return files_.IsDirectory(FolderOf(name)) ? StartResult::FileNotFound : StartResult::PathNotFound;
}

std::string HostProgramStarter::HostArgument(const std::string& word) const {
  // A bare word is left to the host, whose current directory is ours: the file of that name there is the same one.
  const bool isPath = (HasDrive(word) && IsLetter(word[0])) || std::ranges::any_of(word, IsSeparator);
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

Status EnterCallersDirectory(FileSystem& files) {
  const char* drive = std::getenv(kDriveVariable);
  std::error_code ignored;
  const HostPath current = std::filesystem::current_path(ignored);
  if (const std::optional<std::string> path = files.FromHost(current, drive ? *drive : '\0')) {
    return files.EnterDirectory(*path);
  }
  const std::string shown = ShownUtf8(current.string());
  const std::optional<std::string> spelled = FromUtf8(current.string());
  if (!spelled || std::ranges::count(*spelled, '\\') > 0) {
    return Error{"The current folder " + shown +
                 " has no name on a drive: a folder name there holds a backslash or a character that Windows-1252, "
                 "the character set of the suite, lacks."};
  }
  return Error{"The current folder " + shown + " lies on no drive of the [Drives] in win.ini."};
}

}  // namespace vorn
