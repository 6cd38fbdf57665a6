/*
 * Splits the text of a link into a file part and a frame part, and works out the frame number
 * where the link gives one.
 */
#include "reader/document/frame_reference.h"

#include "lib/text.h"

namespace vorn::reader {
namespace {

constexpr size_t kLongestFramePart = 127;

std::string ExpandFilePart(std::string_view part) {
  constexpr size_t kGroup = 3;
  if (!FindChar(part, '$')) return std::string(part);
  std::string path(TakeUntil(part, '$'));
  // Stops at three characters or fewer, so that the last group gets the extension: "dir$abcdef"
  // becomes "dir/abc/def.kdx".
  for (; part.size() > kGroup; part.remove_prefix(kGroup)) path.append("/").append(part.substr(0, kGroup));
  return path.append("/").append(part).append(".kdx");
}

}  // namespace

FrameReference FrameReference::Parse(std::string_view text) {
  FrameReference reference;
  if (text.starts_with('!')) {
    text.remove_prefix(1);
    reference.file = ExpandFilePart(TakeUntil(text, '!'));
  }
  reference.frame = CopyStringN(text, kLongestFramePart);
  return reference;
}

std::optional<int> FrameReference::FrameNumber() const {
  if (frame.empty()) return 0;
  if (frame[0] != '#') return std::nullopt;
  // "#5" gives 4 and "#0" gives -1, which is kLastFrame. The floor keeps the result at -32768 or
  // above.
  return std::max(ParseDecimal(frame.substr(1)), -INT16_MAX) - 1;
}

}  // namespace vorn::reader
