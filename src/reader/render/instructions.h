// The processing instructions that give frames behaviour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/markup/markup_scanner.h"
#include "reader/user/responses.h"

namespace vorn::reader {

// What instructions and hot spots need from the windows.
class ActionClient {
 public:
  virtual ~ActionClient() = default;

  virtual std::string AskQuery(std::string_view prompt) = 0;
  virtual void RepaintFrame() = 0;
  virtual void ShowPicture(std::string_view name) = 0;
  // Asks the exit questions; unless `regardless`, the user can cancel.
  virtual void Exit(bool regardless) = 0;
};

struct Query {
  std::string text;
  std::string result;                              // The variable that takes the answer.
  auto operator<=>(const Query&) const = default;  // NOLINT(modernize-use-nullptr): misreads the implied 0.
};

struct Assignment {
  std::string variable;
  std::string value;
  bool repaint = false;
};

// Where a sound file would be played. The program has no sound.
inline void SoundStub(std::string_view /*fileName*/) {}

// A malformed instruction is reported and has no effect.
class Instructions {
 public:
  Instructions(Host& host, const Responses& responses, ActionClient& client)
      : host_(host), responses_(responses), client_(client) {}

  // As part of a hot spot's action. SET changes the scanner's markup start character.
  void RunInstruction(const TagRecord& instruction, MarkupScanner& scanner);

  // The painter runs these in its own way.
  void Set(const TagRecord& instruction, MarkupScanner& scanner);
  bool If(const TagRecord& instruction);
  std::optional<Assignment> ReadAssignment(const TagRecord& instruction);
  std::optional<Query> ReadQuery(const TagRecord& instruction);
  // Asks and stores the answer; false when none was given.
  bool Ask(const Query& query);

  // A question from the attributes of an element.
  std::optional<Query> SetupQuery(const TagRecord& tag);
  // The text itself or, behind a '!', the content of the file that it names.
  void ShowMessageOrFile(std::string_view text, std::string_view caption);

 private:
  void Display(const TagRecord& instruction);
  void Assign(const TagRecord& instruction);
  void AskAtOnce(const TagRecord& instruction);
  // The value of the first attribute, which must have that name.
  std::optional<std::string> FirstValue(const TagRecord& instruction, std::string_view name, std::string_view noneCode,
                                        std::string_view otherCode);
  std::nullopt_t Report(std::string_view code);

  Host& host_;
  const Responses& responses_;
  ActionClient& client_;
};

}  // namespace vorn::reader
