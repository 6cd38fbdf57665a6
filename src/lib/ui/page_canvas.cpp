/*
 * Shows a page that is decoded in short slices and zoomed by dragging out a rectangle. OpenPage
 * decodes the first slice itself; after each slice PageChanged starts the timer again until no
 * rows are left, which gives the event loop its turn in between. Painting passes the fitted view
 * on to the locator, and a drag in either canvas ends in ZoomTo.
 */
#include "lib/ui/page_canvas.h"

#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPainter>

#include "lib/ui/page_drawing.h"
#include "lib/ui/qt_geometry.h"
#include "lib/ui/rubber_band.h"
#include "platform/gui/pointer.h"

namespace vorn {
namespace {

constexpr int kLocatorInset = 4;
// Long enough for an ordinary page to appear in one piece, short enough for the window to stay responsive.
constexpr std::chrono::milliseconds kDecodingSlice{40};
constexpr int kRowsBetweenClockChecks = 64;

}  // namespace

PageCanvas::PageCanvas(QWidget* locatorParent, QColor frameColor, MarginPress marginPress)
    : marginPress_(marginPress),
      locator_(new Locator(page_, frameColor,
                           [this](Point press) { ZoomToDraggedRect(*locator_, locator_->Thumbnail(), press); })),
      locatorWindow_(new CaptionedWindow(locatorParent, locator_, CaptionedWindow::Frame::Movable, "Locator")) {
  locatorWindow_->hide();
  // The interval stays at Qt's default of zero, so the next slice runs as soon as waiting events
  // are dealt with.
  decoding_.setSingleShot(true);
  connect(&decoding_, &QTimer::timeout, this, [this] { DecodeForAMoment(); });
}

// The window belongs to another parent, which may have deleted it already; the QPointer is then
// null and the delete does nothing.
PageCanvas::~PageCanvas() { delete locatorWindow_; }

std::optional<PageFailure> PageCanvas::OpenPage(const FileSystem& files, std::string_view path) {
  const Hourglass hourglass;
  const std::optional<PageFailure> failure = page_.Open(files, path);
  if (!failure) ShowWholePage();
  // This runs after a failure too, since PageChanged brings the canvas and the locator into line
  // with the page's state.
  DecodeForAMoment();
  return failure;
}

void PageCanvas::ClosePage() {
  page_.Close();
  PageChanged();
}

void PageCanvas::FinishDecoding() {
  if (!page_.IsDecoding()) return;
  const Hourglass hourglass;
  while (page_.IsDecoding()) DecodeForAMoment();
}

void PageCanvas::DecodeForAMoment() {
  // The clock is looked at once in 64 rows, so a slice can overrun its 40 ms by one such batch.
  const QDeadlineTimer deadline(kDecodingSlice);
  while (page_.IsDecoding() && !deadline.hasExpired()) page_.DecodeRows(kRowsBetweenClockChecks);
  PageChanged();
}

void PageCanvas::PageChanged() {
  if (page_.IsDecoding()) {
    decoding_.start();
  } else {
    decoding_.stop();
    locator_->RequestRepaint();
  }
  RequestRepaint();
  ShowOrHideLocator();
}

PageView PageCanvas::Shown() const { return FitPageView(wantedView_, FromQt(size()), page_.Extent()); }

void PageCanvas::ShowView(const Rect& view) {
  // The new view is stored in any case, but only a different one causes a repaint. A new page that
  // happens to want the same view is repainted through PageChanged.
  if (std::exchange(wantedView_, view) != view) RequestRepaint();
}

void PageCanvas::PlaceLocator() {
  const QSize room = locatorWindow_->parentWidget()->size();
  // For a parent of 800 by 600, the last two values are both 150.
  locatorWindow_->Place({kLocatorInset, kLocatorInset, 3 * room.width() / 16, room.height() / 4});
}

void PageCanvas::ShowOrHideLocator() {
  // A show or hide event can still arrive after the locator's parent has deleted the window.
  if (!locatorWindow_) return;
  locatorWindow_->setVisible(isVisible() && page_.IsOpen() && !page_.IsDecoding());
  locatorWindow_->raise();
}

void PageCanvas::Render(QPainter& painter) {
  if (!page_.IsOpen()) return;
  const PageView shown = Shown();
  RenderPageView(painter, page_.Bitmap(), shown);
  if (page_.IsDecoding()) {
    // Rows not yet decoded are covered in white. When zoomed in below the last finished row, the
    // position is negative and is raised to 0, which blanks the whole canvas.
    const int firstBlankRow = std::max(shown.ToWindow(Point{0, page_.FinishedRows()}).y, 0);
    painter.fillRect(0, firstBlankRow, width(), height(), Qt::white);
  }
  // The locator learns of a new view only here, so a change of view must lead to a repaint.
  locator_->SetView(shown.view);
}

void PageCanvas::ZoomToDraggedRect(Canvas& canvas, const PageView& under, Point press) {
  // With the other setting, a press beside the page goes on, and TrackRectangle moves it to the
  // nearest edge.
  if (marginPress_ == MarginPress::Ignored && !under.target.Touches(press)) return;
  TrackRectangle(canvas, press, under.target, [this, under](const Rect& dragged) {
    // The page may have been closed during the drag, and a mere click gives an empty rectangle;
    // neither may zoom. The view is captured by value, so the result is measured against what was
    // shown at the press.
    if (page_.IsOpen() && !dragged.IsEmpty()) ZoomTo(under.DraggedView(dragged));
  });
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
  if (!page_.IsOpen()) return;
  if (event->button() == Qt::LeftButton) LeftButtonPressed(FromQt(event->pos()));
  if (event->button() == Qt::RightButton) ShowWholePage();
}

void PageCanvas::showEvent(QShowEvent* /*event*/) { ShowOrHideLocator(); }

void PageCanvas::hideEvent(QHideEvent* /*event*/) { ShowOrHideLocator(); }

}  // namespace vorn
