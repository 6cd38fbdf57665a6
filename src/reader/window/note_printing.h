// Printing the text of the notes dialog under its title.
#pragma once

#include <string_view>

#include "platform/gui/print_job.h"

namespace vorn::reader {

// Long lines are wrapped between words, so nothing is cut off.
Status PrintNote(PrintJob& job, std::string_view title, std::string_view text);

}  // namespace vorn::reader
