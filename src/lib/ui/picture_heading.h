// The two lines above a printed picture: when it was printed, and its title.
#pragma once

#include <string_view>

#include <QDateTime>

#include "platform/gui/print_job.h"

namespace vorn {

struct HeadingFormats {
  std::string_view time;  // Takes the month, day, year, hour and minute.
  std::string_view title;
};

void PrintPictureHeading(PrintJob& job, const HeadingFormats& formats, const QDateTime& now, std::string_view title);

}  // namespace vorn
