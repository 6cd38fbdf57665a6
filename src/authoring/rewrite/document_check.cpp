#include "authoring/rewrite/document_check.h"

#include <algorithm>
#include <vector>

#include "lib/coded_messages.h"
#include "reader/render/frame_check.h"

namespace vorn::authoring {
namespace {

std::string MessageOf(const Host& host, const MarkupError& error) {
  if (!error.argument) return error.what();
  const FormatArgument arguments[] = {*error.argument};
  return CodedMessageText(host.Files(), host.ApplDir(), error.what(), arguments);
}

// Shows the author the text in front of the fault.
Error Describe(const Host& host, std::string_view text, const MarkupError& fault) {
  constexpr size_t kExcerptLength = 60;
  const size_t end = std::min(fault.position + 1, text.size());
  const size_t length = std::min(end, kExcerptLength);
  return {
      Format("%ls\n\nThe fault is at the end of:\n...%ls", MessageOf(host, fault), text.substr(end - length, length))};
}

std::optional<StyleSheet> ReadSheet(const Host& host, std::string_view path) {
  return StyleSheet::Parse(host.Files().Read(path).ValueOr(""));
}

// The default sheet stands in for a missing one, but not for a file of another kind.
std::string FileSheetPath(const Host& host, const TagRecord& fileTag) {
  const std::string_view named = fileTag.GetAttributeValue("STYLE").value_or("");
  return host.Files().Exists(named) ? std::string(named) : host.InstallPath("styles/DEFAULT.STY");
}

// Throws MarkupError.
class ChangeCheck {
 public:
  ChangeCheck(const Host& host, const reader::Document& document, std::string_view changed, size_t from, size_t to)
      : host_(host),
        document_(document),
        text_(changed),
        from_(from),
        oldTo_(to),
        to_(changed.size() - (document.text.size() - to)) {}

  Result<int> Run() {
    if (text_.substr(from_, to_ - from_).find('\0') != std::string_view::npos) {
      return Error{"The text holds a NUL byte, which would hide all that follows it."};
    }
    while (scanner_.FindStartTag(scanner_.ScanCursor(), "FRAME")) starts_.push_back(scanner_.TagStart());
    if (starts_.empty()) return Error{"The document would have no frame left."};
    if (starts_.size() > kMostFrames) return Error{Format("The document would have more than %d frames.", kMostFrames)};
    if (SwallowsFrame()) return Error{"A comment or a tag is left open, and would swallow the next frame."};

    const TagRecord* fileTag = scanner_.FindStartTag(0, "FILE");
    if (!fileTag) return Error{"The document would have no FILE tag."};
    if (const Status frames = CheckFrames(FileSheetPath(host_, *fileTag)); !frames) return frames.Failure();
    return static_cast<int>(starts_.size());
  }

 private:
  bool SwallowsFrame() const {
    return std::ranges::count_if(starts_, [this](size_t start) { return start >= to_; }) <
           std::ranges::count_if(
               document_.frames.Records(), [this](auto& frame) { return frame.offset >= oldTo_; });
  }

  // Another sheet affects every frame: in it, elements may no longer close themselves.
  Status CheckFrames(const std::string& sheetPath) {
    const std::optional<StyleSheet> fileSheet = ReadSheet(host_, sheetPath);
    if (!fileSheet) return Error{Format("The style sheet %ls cannot be loaded.", sheetPath)};
    const bool newSheet = host_.Files().Info(sheetPath) != host_.Files().Info(FileSheetPath(host_, document_.fileTag));

    for (size_t i = 0; i < starts_.size(); ++i) {
      const size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
      if (!newSheet && (starts_[i] >= to_ || end <= from_)) continue;
      // A frame without an end tag is painted on into the next. Only the last one changed is followed so far, or a
      // document of such frames would take quadratic time.
      const bool lastChanged = starts_[i] < to_ && end >= to_;
      if (Status frame = CheckFrame(lastChanged ? text_ : text_.substr(0, end), starts_[i], *fileSheet); !frame) {
        return frame;
      }
    }
    return {};
  }

  Status CheckFrame(std::string_view text, size_t start, const StyleSheet& fileSheet) {
    const std::optional<std::string_view> own = scanner_.ParseStartTag(start).GetAttributeValue("STYLE");
    const std::optional<StyleSheet> ownSheet = own ? ReadSheet(host_, *own) : std::nullopt;
    const std::optional<MarkupError> fault = reader::FindFrameFault(text, start, ownSheet ? *ownSheet : fileSheet);
    return fault ? Describe(host_, text, *fault) : Status();
  }

  const Host& host_;
  const reader::Document& document_;
  std::string_view text_;
  size_t from_;
  size_t oldTo_;  // Behind the change in the document's text.
  size_t to_;     // Behind it in the changed text.
  MarkupScanner scanner_{text_};
  std::vector<size_t> starts_;  // Of the frames.
};

}  // namespace

Result<int> CheckChange(const Host& host, const reader::Document& document, std::string_view changed, size_t from,
                        size_t to) {
  try {
    return ChangeCheck(host, document, changed, from, to).Run();
  } catch (const MarkupError& error) {
    return Describe(host, changed, error);
  }
}

}  // namespace vorn::authoring
