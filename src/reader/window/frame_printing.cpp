/*
 * Prints the current frame by grabbing the client widget as a picture, one page for each
 * window-full. To print the entire frame it scrolls the real text window to the top, prints,
 * scrolls on and repeats, then restores the reader's scroll position. Each page repaints the text
 * first, because the result of that paint tells whether more follows and where the next page
 * begins.
 */
#include "reader/window/frame_printing.h"

#include "lib/picture/fit_to_page.h"
#include "lib/ui/qt_geometry.h"
#include "platform/gui/bitmap_drawing.h"
#include "platform/gui/controls.h"
#include "platform/gui/print_progress.h"

namespace vorn::reader {
namespace {

enum class Control { Abort = 5075, PageNumber = 6101 };

// In printer dots.
constexpr int kTitleTop = 100;
constexpr int kTitleLeft = 375;
constexpr int kTitleBottom = 300;
constexpr int kPictureTop = 400;
// In screen pixels, between one page and the next.
constexpr int kOverlap = 20;

// Pressing ABORT only closes this dialog; the page loop notices it through GoesOn after the page
// in hand.
class AbortPrinting : public PrintProgress {
 public:
  explicit AbortPrinting(QWidget* owner) : PrintProgress(owner, "ABORT PRINT JOB") {
    auto* row = new QHBoxLayout;
    row->addWidget(new Label("Printing page number:"));
    row->addWidget(page_, 1);
    Body()->addWidget(new Label("The printer is running. Press the ABORT button to abort the print job."));
    Body()->addLayout(row);
    AddDefaultButton(Control::Abort, "&ABORT", [this] { reject(); });
  }

  void ShowPage(int page) { page_->setNum(page); }

 private:
  Label* page_ = Identify(Control::PageNumber, new Label);
};

}  // namespace

void FramePrinting::PrintFrame() {
  PrintJob job;
  if (job.ChoosePrinter(client_.window())) PrintFrame(job);
}

void FramePrinting::PrintFrame(PrintJob& job) {
  Viewing& viewing = state_.viewing;
  const int scrollPosition = viewing.ScrollPosition();
  // The question comes up only if text remains below the window. Otherwise the previous answer
  // holds, so after an earlier yes a frame scrolled to its end is still printed from the top.
  if (text_.LastPaint().downArrowShown) entireFrame_ = state_.host.Boxes().Confirm("Print entire frame?", "");
  if (entireFrame_) viewing.SetScrollPosition(0);

  const Status printed = PrintPages(job);
  // Runs before any error is shown, so a failed job also leaves the reader where they were.
  viewing.SetScrollPosition(scrollPosition);
  text_.RequestRepaint();
  if (!printed) state_.host.Boxes().Tell(printed.Failure().message, "Print Error");
}

// An abort ends the job after the page in progress.
Status FramePrinting::PrintPages(PrintJob& job) {
  if (Status begun = job.Begin(); !begun) return begun;
  AbortPrinting progress(client_.window());
  progress.Open();
  const QDateTime started = QDateTime::currentDateTime();
  for (int page = 1;; ++page) {
    progress.ShowPage(page);
    PrintPage(job, started, page);
    // The order matters: ScrollToNextPage moves the window, so it is reached only when the job
    // goes on and the entire frame is wanted.
    if (!progress.GoesOn() || !entireFrame_ || !ScrollToNextPage()) return job.Finish();
    if (Status turned = job.NextPage(); !turned) return turned;
  }
}

// The start time is passed in so that all pages of a job carry the same stamp.
void FramePrinting::PrintPage(PrintJob& job, const QDateTime& started, int page) {
  const QDate date = started.date();
  const Size paper = FromQt(job.PageSize());
  job.DrawText(0, 0,
               Format("VORN PRINT (%d-%d-%d  -- %02d:%02d) PAGE: %d", date.month(), date.day(), date.year(),
                      started.time().hour(), started.time().minute(), page));
  job.DrawText(0, kTitleTop, "FRAME TITLE:");
  const std::string_view title = GetFrameTitle(state_.viewing.CurrentFrame().tag).value_or("");
  job.DrawText(ToQt(Rect{kTitleLeft, kTitleTop, paper.width, kTitleBottom}), title == kBlankTitle ? "" : title);

  // The paint must happen now, not later in the event loop, so that the grab and LastPaint both
  // match the new scroll position. The caret is removed so that it does not appear on paper.
  text_.RepaintNow();
  text_.SetCaret(std::nullopt);
  const Rect target = FitRectToPage(paper, FromQt(client_.rect()), {0, kPictureTop, paper.width, paper.height});
  DrawBitmap(job.Painter(), ToQt(target), client_.grab().toImage());
}

bool FramePrinting::ScrollToNextPage() {
  // A window without room shows nothing, so no paint says where the frame ends.
  if (text_.size().isEmpty()) return false;
  const PaintResult& painted = text_.LastPaint();
  // The step is rounded down to whole lines: a height of 600 with lines of 16 gives 580 / 16 = 36
  // lines, or 576 pixels. A window too low for the overlap and one line gives 0, which ends the
  // printing.
  const int step = (text_.height() - kOverlap) / painted.lineHeight * painted.lineHeight;
  if (!painted.downArrowShown || step <= 0) return false;
  const int top = state_.viewing.ScrollPosition();
  // A line that is taller than the overlap would otherwise fall between two pages.
  const int nextLine = painted.nextLineY.value_or(top);
  // From top 0 with a step of 576, a next line at 560 wins, so that line starts the new page. A
  // missing next line, or one not below the top, leaves the full step.
  state_.viewing.SetScrollPosition(nextLine > top ? std::min(top + step, nextLine) : top + step);
  return true;
}

}  // namespace vorn::reader
