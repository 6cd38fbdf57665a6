// Telling a picture's format from its first bytes.
#pragma once

#include <string_view>

#include "lib/picture/picture_kind.h"
#include "platform/dos/file_system.h"
#include "platform/dos/prompter.h"

namespace vorn {

// More of a picture file than its kind is told by, and than the headers and the colours of a bitmap take.
constexpr size_t kPictureHeadBytes = 4096;

// The file's start or, when it is shorter, all of it.
PictureKind DetectPictureKind(std::string_view file);
// The start: the kind of a picture file needs no more, however large the file is.
Result<std::string> ReadPictureHead(const FileSystem& files, std::string_view path);

// Tells the user in a box what the file holds; nothing for an unsupported one.
void ShowPictureKind(Prompter& boxes, std::string_view file);

}  // namespace vorn
