// Building a document's frame index, and the .FRM file beside the document that saves the scan next time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/host.h"
#include "lib/markup/frames_array.h"

namespace vorn {

// A document saved in a word processor's own format holds no markup that could be indexed.
bool IsWordProcessorFile(std::string_view text);

// Named after the document as the host spells it. Open it with Naming::Exact: an index that differs only in case
// belongs to another document.
std::string FrameIndexPath(const FileSystem& files, std::string_view documentPath);

// Scans the text, reports duplicate labels and writes the index file. A file that cannot be written is reported and
// the index is returned all the same. None when the document has too many frames.
// `modified` is the document's time as it was before the text was read.
std::optional<FramesArray> BuildFrameIndex(Host& host, std::string_view text, std::string_view documentPath,
                                           FileTime modified);

// The stored index, unless it is missing, stale, cut short (which is reported), longer than its count says or does
// not fit the text. No more of the file is read than its count says it holds.
std::optional<FramesArray> ReadFrameIndex(Host& host, std::string_view text, std::string_view documentPath,
                                          FileTime modified);

// The stored index when it is good, else a new one.
std::optional<FramesArray> LoadFrameIndex(Host& host, std::string_view text, std::string_view documentPath,
                                          FileTime modified);

// Gives the target the source's date and time.
void SetTimeStamp(Host& host, std::string_view source, std::string_view target);

}  // namespace vorn
