/*
 * Shows the open page with its hot spots and markers, and turns scroll bar actions, clicks and
 * zoom commands into new views of it. A zoom passes through ZoomTo, which can refuse it, and a
 * scroll through MoveView, which needs no such check because it keeps the view's size; both then
 * set the bars from the view. Bar positions, hit tests and drawing are worked out from Shown(), so
 * the view must change first. Picture and markers belong to the viewer, which replaces them before
 * it has a new page shown.
 */
#include "zoom/page_window.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

#include "lib/ui/qt_geometry.h"
#include "lib/ui/rubber_band.h"

namespace vorn::zoom {
namespace {

constexpr QColor kOrange(255, 100, 0);
constexpr QColor kLightGreen(100, 255, 0);
constexpr int kMarkerPenWidth = 2;
// Relative to the caret's point, with that point near the middle: at (50, 40) the caret covers 47
// to 52 across and 37 to 43 down.
constexpr QRect kCaretAroundPoint(-3, -3, 6, 7);
constexpr Rect kAnywhere{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};
// Only gives the thumb its size; the steps come from the view.
constexpr int kThumbLength = 5;

std::string_view MessageCode(PageFailure failure) {
  switch (failure) {
    case PageFailure::CannotOpen: return "F0004";
    case PageFailure::NotGroup4: return "F0013";
    case PageFailure::Header: return "F0014";
    case PageFailure::Decoding: break;
  }
  return "G0002";
}

// Gives nothing for the other actions, a dragged thumb among them; the caller then goes by the
// position of the thumb.
std::optional<Scroll> ScrollOfAction(int action) {
  switch (action) {
    case QScrollBar::SliderSingleStepSub: return Scroll::LineBack;
    case QScrollBar::SliderSingleStepAdd: return Scroll::LineOn;
    case QScrollBar::SliderPageStepSub: return Scroll::PageBack;
    case QScrollBar::SliderPageStepAdd: return Scroll::PageOn;
    default: return std::nullopt;
  }
}

void DrawZoomHotSpotOutline(QPainter& painter, const PictureHotSpot& hotSpot, const PageView& shown) {
  QPolygon outline;
  for (const Point point : hotSpot.Outline()) outline << ToQt(shown.ToWindow(point));
  painter.drawPolygon(outline);
}

void DrawZoomHotSpots(QPainter& painter, HotSpots hotSpots, const PageView& shown) {
  painter.setPen(QPen(kLightGreen, 1, Qt::DotLine));
  for (const PictureHotSpot& hotSpot : hotSpots) DrawZoomHotSpotOutline(painter, hotSpot, shown);
}

void DrawMarkers(QPainter& painter, const MarkerList& markers, const PageView& shown) {
  painter.setPen(QPen(kOrange, kMarkerPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const Rect& marker : markers.All()) {
    const Rect frame = shown.ToWindow(marker);
    painter.drawRect(ToQt(frame));
    painter.drawPoint(frame.left, frame.top);  // All that shows of an empty one.
  }
}

}  // namespace

void TellZoomAreaTooSmall(Prompter& boxes) { boxes.Tell("Zoom area is too small", ""); }

PageWindow::PageWindow(QWidget* client, Host& host, Viewer& viewer)
    : PageCanvas(client, kOrange, MarginPress::DragsFromEdge),
      host_(host),
      viewer_(viewer),
      horizontalBar_(NewScrollBar(Axis::Horizontal)),
      verticalBar_(NewScrollBar(Axis::Vertical)) {
  // The bars were made without a parent. The layout gives them to the client widget, which then
  // shows and deletes them.
  auto* grid = new QGridLayout(client);
  grid->setContentsMargins({});
  grid->setSpacing(0);
  grid->addWidget(this, 0, 0);
  grid->addWidget(verticalBar_, 0, 1);
  grid->addWidget(horizontalBar_, 1, 0);
}

void PageWindow::ShowZoomPage(std::string_view name, const std::optional<ViewRegion>& region) {
  SetMode(Mode::Browse);
  RequestRepaint();
  // The index may come from the picture before this one, which had more hot spots.
  if (selectedHotSpot_ >= viewer_.Picture().hotSpots.size()) selectedHotSpot_ = 0;
  const bool wasAtRegion = std::exchange(openedAtRegion_, region.has_value());
  if (name.empty()) {
    ClosePage();
  } else if (Page().Holds(host_.Files(), name)) {
    // Going back to the whole page first makes it the fallback that ZoomTo records for the region,
    // and what stays on screen if the region is refused.
    if (region || wasAtRegion) ShowWholePage();
  } else if (const std::optional<PageFailure> failure = OpenPage(host_.Files(), name)) {
    host_.ShowCodedMessage(MessageCode(*failure), name);
  }
  if (region && Page().IsOpen()) ZoomTo(region->OnPage(Page().Extent()));
}

void PageWindow::ShowWholePage() {
  if (!Page().IsOpen()) return;
  PageCanvas::ShowWholePage();
  // Set directly, because ThumbOfView gives the far end of the bar for a view that reaches the end
  // of the page, as the whole page does.
  horizontalBar_->setValue(0);
  verticalBar_->setValue(0);
}

void PageWindow::Zoom(int percent) {
  if (!Page().IsOpen()) return;
  const Rect view = ZoomedView(Shown().view, percent, Page().Extent());
  if (view != Shown().view) ZoomTo(view);
}

void PageWindow::ZoomTo(const Rect& view) {
  if (IsTooSmall(view, FromQt(size()), Page().Extent())) return TellZoomAreaTooSmall(host_.Boxes());
  // Must be taken before ShowView replaces the view. A refused zoom returns earlier and leaves the
  // old fallback in place.
  viewFallback_ = Shown().view;
  ShowView(view);
  SyncScrollBar(Axis::Horizontal);
  SyncScrollBar(Axis::Vertical);
}

// A view that was accepted can become too magnified when the window grows.
void PageWindow::RefuseIfTooMagnified() {
  if (!Page().IsOpen() || !IsTooMagnified(Shown(), Page().Extent())) return;
  // The larger window can rule out the fallback as well. The whole page is never too magnified, so
  // this ends there.
  if (IsTooSmall(viewFallback_, FromQt(size()), Page().Extent())) {
    ShowWholePage();
  } else {
    // The copy is needed: ZoomTo takes a reference and overwrites viewFallback_ before it shows
    // the view, so the member itself would turn into the current view.
    ZoomTo(Rect(viewFallback_));
  }
  TellZoomAreaTooSmall(host_.Boxes());
}

QScrollBar* PageWindow::NewScrollBar(Axis axis) {
  auto* bar = new QScrollBar(axis == Axis::Horizontal ? Qt::Horizontal : Qt::Vertical);
  bar->setRange(0, kScrollRange);
  bar->setPageStep(kThumbLength);
  // Without tracking, a dragged thumb moves the view once, when it is let go.
  bar->setTracking(false);
  bar->setContextMenuPolicy(Qt::NoContextMenu);
  connect(bar, &QScrollBar::actionTriggered, this, [this, axis](int action) { ScrollBarUsed(axis, action); });
  return bar;
}

// Qt sends the action after it has moved sliderPosition but before it makes that the bar's value.
// The setValue calls made from here therefore decide where the thumb ends up: at 0 without a page,
// else where the new view puts it.
void PageWindow::ScrollBarUsed(Axis axis, int action) {
  if (!Page().IsOpen()) {
    Bar(axis).setValue(0);
  } else if (const std::optional<Scroll> scroll = ScrollOfAction(action)) {
    ScrollView(axis, *scroll);
  } else {
    MoveView(axis, ViewAtThumb(Shown().view, axis, Bar(axis).sliderPosition(), Page().Extent()));
  }
}

void PageWindow::ScrollView(Axis axis, Scroll scroll) {
  if (Page().IsOpen()) MoveView(axis, ScrolledView(Shown().view, axis, scroll, Page().Extent()));
}

void PageWindow::MoveView(Axis axis, const Rect& view) {
  ShowView(view);
  SyncScrollBar(axis);
}

void PageWindow::SyncScrollBar(Axis axis) { Bar(axis).setValue(ThumbOfView(Shown().view, axis, Page().Extent())); }

void PageWindow::Render(QPainter& painter) {
  PageCanvas::Render(painter);
  // A plain page image has no marker list, and Markers() is null then.
  if (!Page().IsOpen() || !viewer_.IsPictureFileLoaded()) return;
  DrawZoomHotSpots(painter, viewer_.Picture().hotSpots, Shown());
  DrawMarkers(painter, *viewer_.Markers(), Shown());
}

void PageWindow::Rendered() {
  SelectHotSpotFrom(selectedHotSpot_);
  UpdatePointerShape();
  RefuseIfTooMagnified();
}

const PictureHotSpot* PageWindow::HotSpotAt(Point point) const {
  return Page().IsOpen() ? HitTestZoomHotSpot(viewer_.Picture().hotSpots, Shown(), point) : nullptr;
}

// Without a selection the caret goes but the index stays, so a later call can start from the same
// hot spot. A caret therefore means that selectedHotSpot_ is a valid index; the index alone does
// not, as it is 0 for a picture without hot spots.
void PageWindow::SelectHotSpotFrom(size_t start) {
  const std::optional<HotSpotSelection> selection =
      Page().IsOpen() ? SelectNextZoomHotSpot(viewer_.Picture().hotSpots, Shown(), FromQt(rect()), start)
                      : std::nullopt;
  if (selection) selectedHotSpot_ = selection->index;
  SetCaret(selection ? std::optional(kCaretAroundPoint.translated(ToQt(selection->caret))) : std::nullopt);
}

void PageWindow::SelectNextHotSpot() {
  FlushRepaint();
  SelectHotSpotFrom(selectedHotSpot_ + 1);
}

void PageWindow::ActivateSelectedHotSpot() {
  FlushRepaint();
  SelectHotSpotFrom(selectedHotSpot_);
  const PictureHotSpot* hotSpot =
      Caret() ? &viewer_.Picture().hotSpots[selectedHotSpot_] : HotSpotAt(lastMousePosition_);
  // Comes last because it may open another picture, which destroys the hot spot pointed to.
  if (hotSpot) viewer_.ActivateZoomHotSpot(*hotSpot);
}

void PageWindow::SetMode(Mode mode) {
  mode_ = mode;
  UpdatePointerShape();
}

void PageWindow::UpdatePointerShape() {
  if (mode_ == Mode::DeleteMarker) {
    setCursor(Qt::CrossCursor);
  } else {
    setCursor(HotSpotAt(lastMousePosition_) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
}

void PageWindow::mouseMoveEvent(QMouseEvent* event) {
  lastMousePosition_ = FromQt(event->pos());
  UpdatePointerShape();
}

// The order decides what a press does: a marker can be started on top of a hot spot, and a hot
// spot comes before deleting. Deleting lasts for one press elsewhere, and a press that hits no
// marker is handled as in browsing.
void PageWindow::LeftButtonPressed(Point point) {
  lastMousePosition_ = point;
  if (mode_ == Mode::AddMarker) return DragMarker(point);
  if (const PictureHotSpot* hotSpot = HotSpotAt(point)) return viewer_.ActivateZoomHotSpot(*hotSpot);
  const bool deleting = mode_ == Mode::DeleteMarker;
  SetMode(Mode::Browse);
  if (!deleting || !DeleteMarkerAt(point)) PageCanvas::LeftButtonPressed(point);
}

void PageWindow::DragMarker(Point press) {
  TrackRectangle(*this, press, kAnywhere, [this](const Rect& dragged) {
    SetMode(Mode::Browse);
    RequestRepaint();
    // Kept in page pixels, so that the marker stays on its part of the page when the view changes.
    // Markers() must not be null, so this mode needs a loaded picture file.
    viewer_.Markers()->Add(Shown().ToPage(dragged));
  });
}

bool PageWindow::DeleteMarkerAt(Point point) {
  const std::optional<size_t> marker = viewer_.Markers()->HitTestMarker(Shown(), point);
  if (!marker) return false;
  RequestRepaint();
  viewer_.Markers()->Delete(*marker);
  return true;
}

}  // namespace vorn::zoom
