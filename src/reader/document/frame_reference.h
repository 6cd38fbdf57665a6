// The text of a link: "!file!frame", "!file" or "frame", where a frame is a label or "#n".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn::reader {

struct FrameReference {
  std::optional<std::string> file;  // None for the open document.
  std::string frame;

  // In the file part, "dir$abcdefgh" is short for "dir/abc/def/gh.kdx".
  static FrameReference Parse(std::string_view text);

  // From 0 for "#n", and kLastFrame for "#0" and "#". An empty frame part means the first frame; none means a label.
  std::optional<int> FrameNumber() const;
};

constexpr int kLastFrame = -1;

}  // namespace vorn::reader
