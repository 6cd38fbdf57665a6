// Printing a view of the page under two header lines.
#pragma once

#include <string_view>

#include <QDateTime>
#include <QWidget>

#include "lib/picture/page_bitmap.h"
#include "platform/dos/prompter.h"
#include "platform/gui/print_job.h"

namespace vorn::zoom {

struct Printout {
  const PageBitmap& page;
  Rect view;
  std::string_view title;
  QDateTime time = QDateTime::currentDateTime();
};

// Prints one sheet while a dialog offers to cancel. A job that is cancelled or refused is abandoned, and a refusal or
// a failure is reported.
void PrintPageView(QWidget* owner, Prompter& boxes, PrintJob& job, const Printout& printout);

}  // namespace vorn::zoom
