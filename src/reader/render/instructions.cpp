/*
 * Carries out one instruction tag at a time. RunInstruction chooses by element name and passes the
 * work to the host, the client, the responses or the scanner. The readers check the attributes
 * first and give nullopt after a report, so that callers stop before anything has changed. Answers
 * and assigned values go into the responses, where a later TEST finds them.
 */
#include "reader/render/instructions.h"

#include "lib/text.h"
#include "reader/render/condition.h"
#include "reader/render/report_places.h"

namespace vorn::reader {
namespace {

// A missing attribute and an empty one give the same nullopt, so callers need one check for both.
std::optional<std::string> NonEmptyValue(const TagRecord& tag, std::string_view name) {
  const std::string_view value = tag.GetAttributeValue(name).value_or("");
  if (value.empty()) return std::nullopt;
  return std::string(value);
}

}  // namespace

void Instructions::RunInstruction(const TagRecord& instruction, MarkupScanner& scanner) {
  const std::string& name = instruction.name;
  if (name == "DISPLAY") {
    Display(instruction);
  } else if (name == "EXECUTE") {
    if (const auto program = FirstValue(instruction, "PROGRAM", "H0008", "H0009")) host_.LaunchProgram(*program);
  } else if (name == "PLAY") {
    if (const auto sound = FirstValue(instruction, "SOUND", "H0014", "H0013")) SoundStub(*sound);
  } else if (name == "SET") {
    Set(instruction, scanner);
  } else if (name == "ASSIGN") {
    Assign(instruction);
  } else if (name == "QUERY") {
    AskAtOnce(instruction);
  } else if (name == "IF") {
    If(instruction);
  } else if (name == "EXIT") {
    client_.Exit(false);
  } else {
    host_.ShowCodedMessage("H0012", name);
  }
}

// The first slot alone chooses what is shown, and TITLE counts only in the second. MESSAGE="Hi"
// TITLE="Note" shows Hi under the caption Note, while TITLE in front of MESSAGE ends in H0007.
void Instructions::Display(const TagRecord& instruction) {
  const std::vector<AttributeSlot>& slots = instruction.slots;
  if (slots.empty()) {
    Report("H0006");
  } else if (slots[0].name == "TEXTBLK" || slots[0].name == "TEXT") {
    host_.GoToReference(slots[0].value, History::Push);
  } else if (slots[0].name == "MESSAGE") {
    ShowMessageOrFile(slots[0].value, slots.size() > 1 && slots[1].name == "TITLE" ? slots[1].value : " ");
  } else if (slots[0].name == "PICTURE") {
    client_.ShowPicture(slots[0].value);
  } else {
    Report("H0007");
  }
}

void Instructions::Assign(const TagRecord& instruction) {
  const std::optional<Assignment> assignment = ReadAssignment(instruction);
  if (!assignment) return;
  // The value is stored before the repaint is requested, so that conditions in the frame are
  // tested against the new value.
  responses_.Set(assignment->variable, assignment->value);
  if (assignment->repaint) client_.RepaintFrame();
}

// The frame may test the variable, so it is painted again.
void Instructions::AskAtOnce(const TagRecord& instruction) {
  const std::optional<Query> query = ReadQuery(instruction);
  if (!query) return;
  Ask(*query);
  // What Ask returns does not matter here: without an answer it still stores kNullResponse, so the
  // variable may have changed either way.
  client_.RepaintFrame();
}

void Instructions::Set(const TagRecord& instruction, MarkupScanner& scanner) {
  const std::optional<std::string> value = FirstValue(instruction, "MARKUPST", "H0010", "H0011");
  // An empty value gets the same code as a wrong attribute, and the scanner keeps its start
  // character. Of a longer value only the first character counts: "#x" sets '#'.
  if (value && value->empty()) Report("H0011");
  if (value && !value->empty()) scanner.SetMarkupStartChar(value->front());
}

// TEST is tried first; anything else must be EXIST. A malformed IF is reported and counts as
// false.
bool Instructions::If(const TagRecord& instruction) {
  if (!instruction.slots.empty() && instruction.slots[0].name == "TEST") {
    return TestCondition(instruction.slots[0].value, responses_);
  }
  // The value's first character is not part of the name.
  const std::optional<std::string> file = FirstValue(instruction, "EXIST", "H0016", "H0017");
  // The check for an empty value must come before substr(1), which throws std::out_of_range on an
  // empty string.
  return file && !file->empty() && host_.Files().Exists(file->substr(1));
}

std::optional<Assignment> Instructions::ReadAssignment(const TagRecord& instruction) {
  if (instruction.slots.size() < 2) return Report("H0015");
  const std::optional<std::string_view> variable = instruction.GetAttributeValue("VARIABLE");
  const std::optional<std::string_view> value = instruction.GetAttributeValue("VALUE");
  // VARIABLE and VALUE may stand in either order. VALUE may be empty, which sets the variable to
  // an empty string.
  if (!variable || !value) return Report("H0017");
  const bool repaint = StartsWithNoCase(instruction.GetAttributeValue("REPAINT").value_or(""), "TRUE");
  return Assignment{std::string(*variable), std::string(*value), repaint};
}

std::optional<Query> Instructions::ReadQuery(const TagRecord& instruction) {
  // Checked here first so that a faulty QUERY is reported as H0019. SetupQuery makes the same
  // checks with codes of its own, which cannot fail after this one.
  if (!NonEmptyValue(instruction, "TEXT") || !NonEmptyValue(instruction, "RESULT")) return Report("H0019");
  return SetupQuery(instruction);
}

std::optional<Query> Instructions::SetupQuery(const TagRecord& tag) {
  const std::optional<std::string> text = NonEmptyValue(tag, "TEXT");
  const std::optional<std::string> result = NonEmptyValue(tag, "RESULT");
  // TEXT is checked before RESULT, so a tag that lacks both gives one report, Q0001.
  if (!text) return Report("Q0001");
  if (!result) return Report("Q0002");
  return Query{*text, *result};
}

bool Instructions::Ask(const Query& query) {
  std::string answer = client_.AskQuery(query.text);
  // An empty answer is stored as kNullResponse, so the variable is set in either case. A typed
  // answer equal to kNullResponse also counts as none.
  if (answer.empty()) answer = kNullResponse;
  responses_.Set(query.result, answer);
  return answer != kNullResponse;
}

// "!notes.txt" shows the content of notes.txt. If the file cannot be read, F0004 names it without
// the '!'.
void Instructions::ShowMessageOrFile(std::string_view text, std::string_view caption) {
  if (!text.starts_with('!')) {
    host_.Boxes().Tell(text, caption);
  } else if (const Result<std::string> content = host_.Files().Read(text.substr(1))) {
    host_.Boxes().Tell(content->substr(0, StringLength(*content)), caption);
  } else {
    host_.ShowCodedMessage("F0004", text.substr(1));
  }
}

// Looks at the first slot and no further. `noneCode` reports an instruction without attributes,
// `otherCode` one that starts with a different attribute.
std::optional<std::string> Instructions::FirstValue(const TagRecord& instruction, std::string_view name,
                                                    std::string_view noneCode, std::string_view otherCode) {
  if (instruction.slots.empty()) return Report(noneCode);
  if (instruction.slots[0].name != name) return Report(otherCode);
  return instruction.slots[0].value;
}

// Returning nullopt_t lets a caller report and leave in one statement, whatever type its optional
// holds.
std::nullopt_t Instructions::Report(std::string_view code) {
  host_.ShowCodedMessage(code, kInstructionReport);
  return std::nullopt;
}

}  // namespace vorn::reader
