// What binds the library to the program that contains it: files, boxes, the installation and the two hooks.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "lib/format.h"
#include "platform/dos/file_system.h"
#include "platform/dos/program_start.h"
#include "platform/dos/prompter.h"

namespace vorn {

enum class Outcome { Cancelled = -1, Failed = 0, Done = 1 };
enum class History { Skip, Push };

// Where in a document an unrecoverable error was met, as far as it is known.
struct ErrorPlace {
  std::string_view text;
  size_t position = 0;
};

// The operations that the library calls back in its program.
class HostHooks {
 public:
  virtual ~HostHooks() = default;
  virtual Outcome GoToReference(std::string_view reference, History history) = 0;
  // Does not return: a program ends, a test throws.
  virtual void FatalError(const ErrorPlace& place) = 0;
};

class Host {
 public:
  Host(FileSystem& files, Prompter& boxes, ProgramStarter& starter, std::string applDir)
      : files_(files), boxes_(&boxes), starter_(starter), applDir_(std::move(applDir)) {}
  Host(const Host&) = delete;

  FileSystem& Files() const { return files_; }
  Prompter& Boxes() const { return *boxes_; }
  // Sends the boxes elsewhere from now on, and returns where they went so far.
  Prompter& ExchangeBoxes(Prompter& boxes) { return *std::exchange(boxes_, &boxes); }
  // Starts a program without a second try or a report; see LaunchProgram.
  ProgramStarter& Starter() const { return starter_; }
  const std::string& ApplDir() const { return applDir_; }
  // "<ApplDir>/<relative>"
  std::string InstallPath(std::string_view relative) const { return Format("%ls/%ls", applDir_, relative); }

  // Shows the line of messages.err for a code such as "F0004". It may wait while boxes are held, and is then answered
  // OK.
  template <typename... Arguments>
  Answer ShowCodedMessage(std::string_view code, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return ShowCodedMessageList(code, list);
  }
  // The same for a caller that acts on Cancel: it is shown at once.
  template <typename... Arguments>
  Answer AskCodedMessage(std::string_view code, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return ShowCodedMessageList(code, list, true);
  }
  Answer ShowCodedMessageList(std::string_view code, std::span<const FormatArgument> arguments,
                              bool asksForAnswer = false);
  void SetCodedMessageButtons(Buttons buttons) { codedMessageButtons_ = buttons; }

  // The last message; an unrecoverable error is recorded with it.
  const std::string& MessageBuffer() const { return messageBuffer_; }
  void SetMessageBuffer(std::string message) { messageBuffer_ = std::move(message); }

  // Starts a program, trying again under <ApplDir>\programs. A failure has been reported when this returns false.
  bool LaunchProgram(std::string_view commandLine);

  // Without hooks no reference is followed, and an unrecoverable error ends the program at once with exit code 1.
  void SetHooks(HostHooks* hooks) { hooks_ = hooks; }
  Outcome GoToReference(std::string_view reference, History history);
  [[noreturn]] void FatalError(const ErrorPlace& place = {});

 private:
  FileSystem& files_;
  Prompter* boxes_;
  ProgramStarter& starter_;
  std::string applDir_;
  std::string messageBuffer_;
  Buttons codedMessageButtons_ = Buttons::OkCancel;
  HostHooks* hooks_ = nullptr;
};

}  // namespace vorn
