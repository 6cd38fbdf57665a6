// The page window of magnilens: the page view with its limits, scroll bars, hot spots and markers.
#pragma once

#include <optional>
#include <string_view>

#include <QScrollBar>

#include "lib/ui/page_canvas.h"
#include "zoom/hot_spots.h"
#include "zoom/view_moves.h"
#include "zoom/viewer.h"

namespace vorn::zoom {

void TellZoomAreaTooSmall(Prompter& boxes);

// The commands that move the view do nothing without a page.
class PageWindow : public PageCanvas {
 public:
  // Fills the client area together with its two scroll bars.
  PageWindow(QWidget* client, Host& host, Viewer& viewer);

  // A page that is in memory already keeps the view that the user chose. A failure is reported.
  void ShowZoomPage(std::string_view name, const std::optional<ViewRegion>& region);

  void ShowWholePage() override;
  // In for a positive percentage, out for a negative one.
  void Zoom(int percent);
  void ScrollView(Axis axis, Scroll scroll);
  QScrollBar& Bar(Axis axis) const { return axis == Axis::Horizontal ? *horizontalBar_ : *verticalBar_; }

  void SelectNextHotSpot();
  // The one with the caret, else the one under the pointer.
  void ActivateSelectedHotSpot();

  // What the next click in the page does.
  enum class Mode { Browse, AddMarker, DeleteMarker };
  void SetMode(Mode mode);

 private:
  void ZoomTo(const Rect& view) override;
  void LeftButtonPressed(Point point) override;
  void Render(QPainter& painter) override;
  void Rendered() override;
  void mouseMoveEvent(QMouseEvent* event) override;

  QScrollBar* NewScrollBar(Axis axis);
  void ScrollBarUsed(Axis axis, int action);
  void MoveView(Axis axis, const Rect& view);
  void SyncScrollBar(Axis axis);
  void RefuseIfTooMagnified();

  const PictureHotSpot* HotSpotAt(Point point) const;
  void SelectHotSpotFrom(size_t start);
  void UpdatePointerShape();
  void DragMarker(Point press);
  bool DeleteMarkerAt(Point point);

  Host& host_;
  Viewer& viewer_;
  QScrollBar* horizontalBar_;
  QScrollBar* verticalBar_;
  Rect viewFallback_;  // The view before the last zoom.
  bool openedAtRegion_ = false;
  Mode mode_ = Mode::Browse;
  size_t selectedHotSpot_ = 0;
  Point lastMousePosition_;
};

}  // namespace vorn::zoom
