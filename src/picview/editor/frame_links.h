// Getting at the frames of the document to which a hot spot is to link.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lib/host.h"
#include "lib/markup/frames_array.h"

namespace vorn::picview {

// Reads or builds the document's frame index, and leaves its drive and directory current. A failure has been reported.
std::optional<FramesArray> PrepareFrameIndex(Host& host, std::string_view documentPath);

// The records of the document's index file as they stand, unchecked against the document; none unless all are there.
std::optional<std::vector<FrameIndexRecord>> ReadFrameIndexFile(Host& host, std::string_view documentPath);

}  // namespace vorn::picview
