/*
 * Carries out the host's reports, program starts and fatal exit. Messages pass through
 * messageBuffer_, which keeps the last one readable after its box is shown, and the optional hooks
 * let the containing program take over references and fatal errors.
 */
#include "lib/host.h"

#include <cstdlib>

#include "lib/coded_messages.h"

namespace vorn {
namespace {

std::string ReasonText(StartResult result) {
  switch (result) {
    case StartResult::OutOfMemory: return "Insufficent memory";
    case StartResult::FileNotFound: return "File not found";
    case StartResult::PathNotFound: return "Path not found";
    case StartResult::InvalidProgram: return "Invalid .EXE file";
    default: return Format("code=%d", static_cast<int>(result));
  }
}

}  // namespace

Answer Host::ShowCodedMessageList(std::string_view code, std::span<const FormatArgument> arguments,
                                  bool asksForAnswer) {
  messageBuffer_ = CodedMessageText(files_, applDir_, code, arguments);
  return boxes_->Show({messageBuffer_, "Processing Error", codedMessageButtons_, Icon::Exclamation, asksForAnswer});
}

bool Host::LaunchProgram(std::string_view commandLine) {
  if (starter_.Start(commandLine) == StartResult::Started) return true;
  // Only the directory is quoted; the command line follows unchanged with its own arguments. If
  // this start fails too, its result, not the first one's, is the reason reported.
  const StartResult result = starter_.Start(Format("%ls\\programs\\%ls", QuoteArgument(applDir_), commandLine));
  if (result == StartResult::Started) return true;
  messageBuffer_ = Format("Could not execute:\n%ls\n\nReason: %ls", commandLine, ReasonText(result));
  boxes_->Tell(messageBuffer_, "Program Execution Error");
  return false;
}

Outcome Host::GoToReference(std::string_view reference, History history) {
  return hooks_ ? hooks_->GoToReference(reference, history) : Outcome::Done;
}

// The program ends here, whatever holds its boxes: the reports that led here come first, and the last ones are seen.
void Host::FatalError(const ErrorPlace& place) {
  boxes_->ShowWaiting();
  // A hook may leave by throwing, as GuestHost does, and then the exit below is not reached.
  if (hooks_) hooks_->FatalError(place);
  boxes_->ShowWaiting();
  // Ends the process without running destructors or atexit handlers.
  std::_Exit(1);
}

}  // namespace vorn
