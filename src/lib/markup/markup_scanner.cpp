/*
 * Walks a text with one shared cursor and turns its markup into records. FindNextMarkup stops in
 * front of an item and notes its kind; a parse or skip method then has to move the cursor behind
 * it, or a search from the cursor would find the same item again. The records are members and are
 * reused, so a search that passes a start tag also replaces the one parsed before. Warn lets the
 * scan go on, whereas Fail and FailSilently do not return.
 */
#include "lib/markup/markup_scanner.h"

#include "platform/dos/ascii.h"

namespace vorn {
namespace {

constexpr bool IsQuote(char c) { return c == '\'' || c == '"'; }

}  // namespace

bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '.' || c == '-'; }

MarkupKind MarkupScanner::ClassifyMarkup(size_t position) const {
  // Only the character behind the opening one decides, so "a < b" is Text, and so is a start
  // character at the very end, where At gives NUL.
  switch (const char next = At(position + 1)) {
    case '?': return MarkupKind::Instruction;
    case '/': return MarkupKind::EndTag;
    case '!': return MarkupKind::Declaration;
    default: return IsLetter(next) ? MarkupKind::StartTag : MarkupKind::Text;
  }
}

size_t MarkupScanner::SkipBlanks(size_t position) {
  while (IsSpace(At(position))) ++position;
  return cursor_ = position;
}

std::optional<size_t> MarkupScanner::FindNextMarkup(size_t position) {
  for (;; ++position) {
    const size_t candidate = text_.find(startChar_, position);
    if (candidate == std::string_view::npos) return std::nullopt;
    // find runs past a NUL, so the stretch up to the candidate is checked for one: in "ab\0<P>"
    // the '<' at 3 lies behind the end and does not count.
    if (text_.substr(position, candidate + 1 - position).find('\0') != std::string_view::npos) return std::nullopt;
    position = candidate;
    lastKind_ = ClassifyMarkup(position);
    if (lastKind_ != MarkupKind::Text) return cursor_ = position;
  }
}

void MarkupScanner::SkipMarkup(size_t position, MarkupKind kind) {
  switch (kind) {
    // Tags are parsed even when they are only skipped, because a '>' inside a quoted value must
    // not end them.
    case MarkupKind::Instruction: ParseInstruction(position); break;
    case MarkupKind::StartTag: ParseStartTag(position); break;
    case MarkupKind::EndTag: ParseEndTag(position); break;
    case MarkupKind::Declaration: SkipDeclaration(position); break;
    case MarkupKind::Text: break;
  }
}

void MarkupScanner::SkipDeclaration(size_t position) {
  // In "<!-- a > b -->" the comment starts at 2 and SkipComment returns 13, so the '>' at 7 is
  // passed and the cursor ends at 14.
  for (++position; At(position) != '\0' && At(position) != '>';) {
    position = At(position) == '-' && At(position + 1) == '-' ? SkipComment(position) : position + 1;
  }
  cursor_ = At(position) == '>' ? position + 1 : position;
}

size_t MarkupScanner::SkipComment(size_t position) const {
  for (position += 2; At(position) != '\0'; ++position) {
    if (At(position) == '-' && At(position + 1) == '-') return position + 2;
  }
  return position;
}

const TagRecord& MarkupScanner::ParseStartTag(size_t position) {
  tagStart_ = position;
  ReadTagName(position);
  ReadAttributes(startTagRecord_, &MarkupScanner::ParseAttribute);
  return startTagRecord_;
}

const TagRecord& MarkupScanner::ParseInstruction(size_t position) {
  ReadInstructionName(position);
  ReadAttributes(instructionRecord_, &MarkupScanner::ParseInstructionAttribute);
  return instructionRecord_;
}

// Anything between the name and the '>' is passed over, including the rest of a name that is too
// long. When the text ends first, the cursor stays at its end, so a search from there finds
// nothing.
std::optional<std::string_view> MarkupScanner::ParseEndTag(size_t position) {
  cursor_ = position + 2;
  if (!ReadName(endTagName_)) Warn("W0001", endTagName_);
  while (At(cursor_) != '\0' && At(cursor_) != '>') ++cursor_;
  if (At(cursor_) == '\0') {
    Warn("W0002", endTagName_);
    return std::nullopt;
  }
  ++cursor_;
  return endTagName_;
}

std::optional<size_t> MarkupScanner::FindNext(size_t position, MarkupKind kind) {
  for (auto item = FindNextMarkup(position); item; item = FindNextMarkup(cursor_)) {
    if (lastKind_ == kind) return item;
    SkipMarkup(*item, lastKind_);
  }
  return std::nullopt;
}

const TagRecord* MarkupScanner::FindStartTag(size_t position, std::string_view name) {
  // Upper case because ReadName stores names so, and a copy because each parse overwrites the
  // record that the name may come from.
  const std::string wanted = UpperCase(name);
  for (auto tag = FindNextStartTag(position); tag; tag = FindNextStartTag(cursor_)) {
    if (ParseStartTag(*tag).name == wanted) return &startTagRecord_;
  }
  return nullptr;
}

std::optional<size_t> MarkupScanner::FindEndTag(size_t position, std::string_view name) {
  return FindMatchingEndTag(position, std::string(name), false);
}

std::optional<size_t> MarkupScanner::FindEndTagInFrame(size_t position, std::string_view name) {
  return FindMatchingEndTag(position, std::string(name), true);
}

// The name is a copy, because callers pass the one in the record that the search overwrites.
std::optional<size_t> MarkupScanner::FindMatchingEndTag(size_t position, const std::string& name, bool withinFrame) {
  // The element itself is already open. For B in "x<B>y</B></B>" the count goes to 2 at 1, back to
  // 1 at 5 and to 0 at 9, which is returned. The name is compared as it stands, so it has to be in
  // upper case.
  size_t open = 1;
  for (auto item = FindNextMarkup(position); item; item = FindNextMarkup(cursor_)) {
    if (lastKind_ == MarkupKind::StartTag) {
      if (ParseStartTag(*item).name == name) ++open;
    } else if (lastKind_ == MarkupKind::EndTag) {
      const std::optional<std::string_view> ended = ParseEndTag(*item);
      // Tested before the name, so in this mode a search for FRAME itself finds nothing.
      if (withinFrame && ended == "FRAME") break;
      if (ended == name && --open == 0) return item;
    } else {
      SkipMarkup(*item, lastKind_);
    }
  }
  return std::nullopt;
}

void MarkupScanner::ReadTagName(size_t position) {
  cursor_ = position + 1;
  if (!ReadName(startTagRecord_.name)) Warn("W0003", startTagRecord_.name);
}

void MarkupScanner::ReadInstructionName(size_t position) {
  cursor_ = position + 2;
  if (ReadName(instructionRecord_.name) || !host_) return;
  host_->Boxes().Tell(Format("The instruction name \"%ls\" is too long.", instructionRecord_.name), "SGML ERROR");
}

bool MarkupScanner::ReadAttributeName(std::string& name) {
  if (!ReadName(name)) Warn("W0004", name);
  return !name.empty();
}

// Takes up to 33 characters, one more than allowed, so that the size itself shows a name that is
// too long. No name at all gives true and an empty string, which callers have to test for
// themselves.
bool MarkupScanner::ReadName(std::string& name) {
  name.clear();
  while (name.size() <= kLongestName && IsNameChar(At(cursor_))) name += UpperCase(text_[cursor_++]);
  return name.size() <= kLongestName;
}

void MarkupScanner::ReadAttributes(TagRecord& record, void (MarkupScanner::*parseAttribute)(AttributeSlot&)) {
  record.slots.clear();
  // Each attribute parser either takes at least a name or fails, so the loop cannot stand still.
  while (At(SkipBlanks(cursor_)) != '>') {
    if (At(cursor_) == '\0') Fail("W0008", record.name);
    (this->*parseAttribute)(record.slots.emplace_back());
    if (record.slots.size() > kMostAttributes) Fail("W0007", record.name);
  }
  ++cursor_;
}

void MarkupScanner::ParseAttribute(AttributeSlot& slot) {
  if (!ReadAttributeName(slot.name)) Fail("W0009", "");
  if (At(SkipBlanks(cursor_)) != '=') Fail("W0006", slot.name);
  // An empty quoted value passes; an unquoted one without characters is refused.
  if (!ReadValue(slot.value)) Fail("W0005", slot.name);
}

// Attribute errors of an instruction are not shown, not even a name that is too long: the FatalError that follows
// reports the message buffer. Only a value that is too long is W0011, as everywhere.
void MarkupScanner::ParseInstructionAttribute(AttributeSlot& slot) {
  ReadName(slot.name);
  if (slot.name.empty()) FailSilently("Could not parse attribute name.");
  if (At(SkipBlanks(cursor_)) != '=') return;
  if (!ReadValue(slot.value)) FailSilently(Format("Attribute \"%ls\" has invalid assignment(2)", slot.name));
}

// ScanCursor stands on the '='.
bool MarkupScanner::ReadValue(std::string& value) {
  const size_t start = SkipBlanks(cursor_ + 1);
  if (IsQuote(At(start))) {
    ReadQuotedValue(value);
    return true;
  }
  while (IsNameChar(At(cursor_))) ++cursor_;
  if (cursor_ - start > kLongestValue) Fail("W0011", "");
  value = text_.substr(start, cursor_ - start);
  return !value.empty();
}

// Appends to the value, which has to arrive empty; ReadAttributes hands over a new slot each time.
void MarkupScanner::ReadQuotedValue(std::string& value) {
  const char quote = At(cursor_);
  size_t position = cursor_ + 1;
  for (; At(position) != quote || (quote == '\'' && !ApostropheEndsValue(position)); ++position) {
    const char c = At(position);
    if (c == '\0' || value.size() == kLongestValue) Fail("W0011", "");
    // The CR is dropped and the LF becomes a blank, so a CR LF pair inside a value counts as one
    // blank.
    if (c != '\r') value += c == '\t' || c == '\n' ? ' ' : c;
  }
  cursor_ = position + 1;
}

// In TITLE='it's' the second apostrophe belongs to the value: another quote follows before any '=' or '>'.
bool MarkupScanner::ApostropheEndsValue(size_t position) const {
  // An '=' shows that the next quote opens another value: in A='x' B='y' the apostrophe behind x
  // therefore ends the first one.
  for (char c = At(++position); c != '\0' && c != '=' && c != '>'; c = At(++position)) {
    if (IsQuote(c)) return false;
  }
  return true;
}

void MarkupScanner::Warn(std::string_view code, std::string_view argument) {
  if (host_) host_->ShowCodedMessage(code, argument);
}

void MarkupScanner::Fail(std::string_view code, std::string_view argument) {
  if (!host_) throw MarkupError(std::string(code), cursor_, std::string(argument));
  host_->ShowCodedMessage(code, argument);
  host_->FatalError({text_, cursor_});
}

void MarkupScanner::FailSilently(const std::string& message) {
  if (!host_) throw MarkupError(message, cursor_);
  host_->SetMessageBuffer(message);
  host_->FatalError({text_, cursor_});
}

}  // namespace vorn
