/*
 * Draws the viewer's picture with its hot spots and turns mouse events into work for the viewer or
 * the editor. Painting subtracts scroll_ and DisplayPoint adds it back, so the two must change
 * together. Hit tests set the table's current hot spot, to which Rendered moves the caret while
 * the hot spots are shown. Hot-spot actions and zooming are queued until the click has been
 * handled.
 */
#include "picview/picture_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "lib/ui/qt_geometry.h"
#include "lib/ui/rubber_band.h"
#include "picview/hot_spot_actions.h"
#include "platform/dos/prompter.h"
#include "platform/gui/bitmap_drawing.h"

namespace vorn::picview {
namespace {

constexpr QColor kBackground(128, 128, 128);
constexpr QColor kOutlineColor(10, 255, 0);
constexpr int kCaretSize = 10;

void DrawHotSpotOutline(QPainter& painter, const PictureHotSpot& spot) {
  DrawClosedPolygon(painter, spot.Outline(), kOutlineColor, Qt::DashLine);
}

void DrawAllHotSpotOutlines(QPainter& painter, const HotSpotTable& hotSpots) {
  for (const PictureHotSpot& spot : hotSpots.Records()) DrawHotSpotOutline(painter, spot);
}

}  // namespace

PictureCanvas::PictureCanvas(Viewer& viewer) : Canvas(nullptr, kBackground), viewer_(viewer) {}

void PictureCanvas::SetScroll(Point position) {
  scroll_ = position;
  RequestRepaint();
}

void PictureCanvas::Render(QPainter& painter) {
  // A band that cannot be read or held is reported once the picture is drawn.
  const BoxHold hold(viewer_.GetHost().Boxes());
  viewer_.FollowDisplaySize();
  painter.translate(-ToQt(scroll_));
  PaintPicture(painter);
  if (viewer_.State().showHotSpots) DrawAllHotSpotOutlines(painter, viewer_.State().hotSpots);
}

void PictureCanvas::PaintPicture(QPainter& painter) {
  const LoadedPicture* picture = viewer_.Picture();
  if (!picture) return;
  const QRect whole({0, 0}, ToQt(viewer_.DisplaySize()));
  // Bands come first because such a picture has an empty image.
  if (picture->bands) {
    const QRect source({0, 0}, ToQt(picture->size));
    const std::optional<BandFailure> failure =
        DrawDibBands(painter, whole, *picture->bands, source, ToQt(VisibleRect()));
    if (failure && reportedBands_.lock() != picture->bands) {
      // Remembered before the report, so a repaint that follows does not report again; another
      // picture has other bands and gets its own report.
      reportedBands_ = picture->bands;
      ReportBandFailure(viewer_.GetHost(), *failure, viewer_.State().picturePath, window()->isActiveWindow());
    }
  } else if (whole == picture->image.rect()) {
    // Only what can be seen, so that a large scan scrolls as fast as a small one.
    const QRect visible = whole & ToQt(VisibleRect());
    DrawBitmap(painter, visible, picture->image, visible);
  } else if (picture->IsMetafile()) {
    // With a pixel ratio of 2, an 800 by 600 display has an image of 1600 by 1200, so the test for
    // equal size above fails for it.
    painter.drawImage(0, 0, picture->image);  // It has the screen's pixel ratio.
  } else {
    DrawBitmap(painter, whole, picture->image);
  }
}

void PictureCanvas::Rendered() {
  HotSpotTable& hotSpots = viewer_.State().hotSpots;
  if (viewer_.State().showHotSpots) hotSpots.PlaceHotSpotCaret(hotSpots.Current());
  UpdateCaret();
}

void PictureCanvas::UpdateCaret() {
  const ViewerState& state = viewer_.State();
  if (!state.showHotSpots || state.hotSpots.IsEmpty()) return SetCaret(std::nullopt);
  // CaretCentre needs a table that is not empty, hence the return above. A centre of (100, 80)
  // with a scroll of (0, 30) puts the caret square at (95, 45).
  const QPoint centre = ToQt(state.hotSpots.CaretCentre()) - ToQt(scroll_);
  SetCaret(QRect(centre.x() - kCaretSize / 2, centre.y() - kCaretSize / 2, kCaretSize, kCaretSize));
}

Point PictureCanvas::DisplayPoint(const QMouseEvent& event) const {
  return FromQt(event.position().toPoint() + ToQt(scroll_));
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* event) {
  // More than a question: a hit also becomes the current hot spot.
  const bool overHotSpot = viewer_.State().hotSpots.HitTestPictureHotSpots(DisplayPoint(*event)).has_value();
  if (IsEditing()) return setCursor(editor_->Pointer(overHotSpot));
  setCursor(overHotSpot ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
  FlushRepaint();
  if (event->button() == Qt::LeftButton) LeftButtonDown(DisplayPoint(*event));
  if (event->button() == Qt::RightButton) {
    DragRubberBand(*this, FromQt(event->position().toPoint()), scroll_,
                   [this](const Rect& band) { AfterClick([this, band] { viewer_.ZoomTo(band); }); });
  }
}

void PictureCanvas::LeftButtonDown(Point point) {
  HotSpotTable& hotSpots = viewer_.State().hotSpots;
  const std::optional<size_t> hit = hotSpots.HitTestPictureHotSpots(point);
  if (IsEditing()) {
    editor_->LeftButtonDown(point, hit);
  } else if (hit) {
    // The hot spot is copied, since the table may have changed by the time the queued work runs.
    AfterClick([this, spot = hotSpots[*hit]] { ActivatePictureHotSpot(viewer_, spot); });
  }
}

void PictureCanvas::AfterClick(std::function<void()> work) {
  // Queued, so it runs from the event loop after the mouse handler has returned. Qt drops it if
  // the canvas is destroyed first.
  QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void DrawPolyline(QPainter& painter, std::span<const Point> points, QColor color, Qt::PenStyle style) {
  QPolygon line;
  for (const Point point : points) line.append(ToQt(point));
  // The solid white line shows through the gaps of the coloured dashes, so the outline stands out
  // on light and dark pictures. Flat caps keep the gaps open.
  for (const QPen& pen : {QPen(Qt::white, 1), QPen(color, 1, style, Qt::FlatCap)}) {
    painter.setPen(pen);
    painter.drawPolyline(line);
  }
}

void DrawClosedPolygon(QPainter& painter, std::span<const Point> points, QColor color, Qt::PenStyle style) {
  if (points.empty()) return;
  std::vector<Point> closed(points.begin(), points.end());
  // drawPolyline does not join the ends, so four corners need five points.
  closed.push_back(points.front());
  DrawPolyline(painter, closed, color, style);
}

}  // namespace vorn::picview
