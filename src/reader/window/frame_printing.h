// Printing the current frame as the reader sees it, a window-full to a page.
#pragma once

#include <QDateTime>

#include "platform/gui/print_job.h"
#include "reader/window/text_window.h"

namespace vorn::reader {

class FramePrinting {
 public:
  // `client` is what goes on the page: the text window together with the control panel.
  FramePrinting(ReaderState& state, QWidget& client, TextWindow& text) : state_(state), client_(client), text_(text) {}

  void PrintFrame();
  // The same, once the printer has been chosen.
  void PrintFrame(PrintJob& job);

 private:
  Status PrintPages(PrintJob& job);
  void PrintPage(PrintJob& job, const QDateTime& started, int page);
  bool ScrollToNextPage();

  ReaderState& state_;
  QWidget& client_;
  TextWindow& text_;
  bool entireFrame_ = false;  // The answer lasts from one print to the next.
};

}  // namespace vorn::reader
