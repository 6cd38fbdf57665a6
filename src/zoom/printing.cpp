/*
 * Prints one view of a page below a heading, with a dialog that can cancel between bands.
 * PrintSheet returns a failure only for what is still to be reported; PrintPageView then abandons
 * the job and reports it.
 */
#include "zoom/printing.h"

#include "lib/picture/fit_to_page.h"
#include "lib/ui/page_drawing.h"
#include "lib/ui/picture_heading.h"
#include "lib/ui/qt_geometry.h"
#include "platform/gui/controls.h"
#include "platform/gui/print_progress.h"
#include "zoom/page_window.h"

namespace vorn::zoom {
namespace {

constexpr HeadingFormats kHeading{"MAGNILENS PRINT (%d-%d-%d -- %2d:%2d)", "Image Title:  %s"};
constexpr int kPageTop = 200;

class PrintDlg : public PrintProgress {
 public:
  explicit PrintDlg(QWidget* owner) : PrintProgress(owner, "Magnilens") {
    Body()->addWidget(new Label("Printing In Progress ..."));
    AddDefaultButton(Control::Cancel, "&Cancel", [this] { reject(); });
  }

 private:
  enum class Control { Cancel = 5053 };
};

PageView OnPaper(const Rect& view, Size paper) {
  Rect target = FitRectToPage(paper, view, {0, kPageTop, paper.width, paper.height});
  // Keeps the target at least one unit wide and high when a very narrow or flat view is scaled
  // down to nothing.
  target.right = std::max(target.right, target.left + 1);
  target.bottom = std::max(target.bottom, target.top + 1);
  return {view, target};
}

Status PrintSheet(QWidget* owner, Prompter& boxes, PrintJob& job, const Printout& printout) {
  PrintDlg progress(owner);
  progress.Open();
  if (Status begun = job.Begin(); !begun) return begun;
  const PageView onPaper = OnPaper(printout.view, FromQt(job.PageSize()));
  if (IsTooMagnified(onPaper, printout.page.size)) {
    progress.hide();
    TellZoomAreaTooSmall(boxes);
    // Not a failure, because the user has just been told.
    return {};
  }
  PrintPictureHeading(job, kHeading, printout.time, printout.title);
  // The dialog answers between the bands of a page, so that a large one can be cancelled.
  const bool drawn = RenderPageView(job.Painter(), printout.page, onPaper, [&] { return progress.GoesOn(); });
  // Asked again, since Cancel may come after the last band. A cancelled job counts as no failure
  // and is left unfinished for PrintPageView to abandon.
  return drawn && progress.GoesOn() ? job.Finish() : Status();
}

}  // namespace

void PrintPageView(QWidget* owner, Prompter& boxes, PrintJob& job, const Printout& printout) {
  const Status printed = PrintSheet(owner, boxes, job, printout);
  // Runs after a finished job too, and before the box, so that no job stays open while the user
  // reads.
  job.Abandon();
  if (!printed) boxes.Tell(printed.Failure().message, "Magnilens", Icon::Exclamation);
}

}  // namespace vorn::zoom
