/*
 * Draws two lines of text on a print job, the time at the top and the title 50 units below it,
 * with "(NONE)" standing in for an empty title.
 */
#include "lib/ui/picture_heading.h"

#include "lib/format.h"

namespace vorn {

void PrintPictureHeading(PrintJob& job, const HeadingFormats& formats, const QDateTime& now, std::string_view title) {
  constexpr int kTitleTop = 50;
  const QDate date = now.date();
  const QTime time = now.time();
  job.DrawText(0, 0, Format(formats.time, date.month(), date.day(), date.year(), time.hour(), time.minute()));
  job.DrawText(0, kTitleTop, Format(formats.title, title.empty() ? "(NONE)" : title));
}

}  // namespace vorn
