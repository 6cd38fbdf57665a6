// The only reader of document markup: finds, parses and skips tags, instructions and declarations.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lib/host.h"
#include "lib/markup/tag_record.h"

namespace vorn {

enum class MarkupKind { Instruction = 0, StartTag = 1, EndTag = 2, Declaration = 3, Text = 4 };

constexpr char kDefaultMarkupStartChar = '<';

bool IsNameChar(char c);

// Thrown by a scanner without a host where one with a host would end the program.
struct MarkupError : std::runtime_error {
  MarkupError(const std::string& codeOrText, size_t at, std::optional<std::string> codeArgument = std::nullopt)
      : std::runtime_error(codeOrText), position(at), argument(std::move(codeArgument)) {}
  size_t position;
  std::optional<std::string> argument;  // A code has one, a text has none.
};

// Positions are offsets into the text, which ends at its first NUL. A scanner is cheap to make and does not own the
// text. The records and names that it returns are overwritten by its next parse of the same kind.
class MarkupScanner {
 public:
  // Reports malformed markup through the host, and calls its FatalError for what cannot be got past.
  MarkupScanner(std::string_view text, Host& host) : text_(text), host_(&host) {}
  // Reports nothing and throws MarkupError instead; for trying a text out.
  explicit MarkupScanner(std::string_view text) : text_(text) {}

  std::string_view Text() const { return text_; }
  char At(size_t position) const { return position < text_.size() ? text_[position] : '\0'; }

  // Behind the item parsed or skipped last.
  size_t ScanCursor() const { return cursor_; }
  void SetScanCursor(size_t position) { cursor_ = position; }
  // Where the start tag parsed last begins.
  size_t TagStart() const { return tagStart_; }
  MarkupKind LastMarkupKind() const { return lastKind_; }
  char MarkupStartChar() const { return startChar_; }
  void SetMarkupStartChar(char c) { startChar_ = c; }

  MarkupKind ClassifyMarkup(size_t position) const;
  size_t SkipBlanks(size_t position);
  // Also sets LastMarkupKind and, when there is an item, ScanCursor.
  std::optional<size_t> FindNextMarkup(size_t position);

  // Each takes the position of an item's opening character and leaves ScanCursor behind the item.
  void SkipMarkup(size_t position, MarkupKind kind);
  void SkipDeclaration(size_t position);
  const TagRecord& ParseStartTag(size_t position);
  const TagRecord& ParseInstruction(size_t position);
  // The name; none when the text ends inside the tag.
  std::optional<std::string_view> ParseEndTag(size_t position);

  // These pass other items and stop in front of the one found.
  std::optional<size_t> FindNextStartTag(size_t position) { return FindNext(position, MarkupKind::StartTag); }
  std::optional<size_t> FindNextEndTag(size_t position) { return FindNext(position, MarkupKind::EndTag); }
  // Parses the next start tag of that name; null at the end of the text.
  const TagRecord* FindStartTag(size_t position, std::string_view name);
  // Where the end tag that matches an open element begins; ScanCursor stands behind it.
  std::optional<size_t> FindEndTag(size_t position, std::string_view name);
  // The same, giving up at the end tag of a frame.
  std::optional<size_t> FindEndTagInFrame(size_t position, std::string_view name);

 private:
  std::optional<size_t> FindNext(size_t position, MarkupKind kind);
  std::optional<size_t> FindMatchingEndTag(size_t position, const std::string& name, bool withinFrame);
  size_t SkipComment(size_t position) const;

  // Each leaves ScanCursor behind the name, and reports one that is too long.
  void ReadTagName(size_t position);
  void ReadInstructionName(size_t position);
  // From ScanCursor; false when no name stands there.
  bool ReadAttributeName(std::string& name);
  // From ScanCursor; false when the name is too long.
  bool ReadName(std::string& name);

  void ReadAttributes(TagRecord& record, void (MarkupScanner::*parseAttribute)(AttributeSlot&));
  void ParseAttribute(AttributeSlot& slot);
  void ParseInstructionAttribute(AttributeSlot& slot);
  bool ReadValue(std::string& value);
  void ReadQuotedValue(std::string& value);
  bool ApostropheEndsValue(size_t position) const;

  void Warn(std::string_view code, std::string_view argument);
  [[noreturn]] void Fail(std::string_view code, std::string_view argument);
  [[noreturn]] void FailSilently(const std::string& message);

  std::string_view text_;
  Host* host_ = nullptr;
  char startChar_ = kDefaultMarkupStartChar;
  size_t cursor_ = 0;
  size_t tagStart_ = 0;
  MarkupKind lastKind_ = MarkupKind::Text;
  TagRecord startTagRecord_;
  TagRecord instructionRecord_;
  std::string endTagName_;
};

}  // namespace vorn
