// The texts of the coded messages, from the message file that all programs share.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lib/format.h"
#include "platform/dos/file_system.h"

namespace vorn {

// The first line that begins with the code, formatted with the arguments; else a text that says what is missing.
std::string CodedMessageText(const FileSystem& files, std::string_view applDir, std::string_view code,
                             std::span<const FormatArgument> arguments);

}  // namespace vorn
