// The window that shows the current frame: painting, scrolling, the caret and the pointer, and clicks.
#pragma once

#include <functional>

#include <QCursor>

#include "platform/gui/canvas.h"
#include "platform/gui/pointer.h"
#include "reader/render/frame_painter.h"
#include "reader/window/commands.h"
#include "reader/window/reader_state.h"

namespace vorn::reader {

class TextWindow : public Canvas {
 public:
  struct Client {
    std::function<void(Command)> run;
    std::function<void(const HotSpotRecord&, bool first)> activate;
    std::function<void()> painted;
    std::function<void()> markerPlaced;
  };

  TextWindow(ReaderState& state, Instructions& instructions, Client client);

  FramePainter& Painter() { return painter_; }
  // These two are up to date even when a repaint was only asked for.
  const PaintResult& LastPaint();
  const HotSpotList& HotSpots();
  // For the window as it is now.
  PaintRequest Request() const;

  // LineUp, LineDown, PageUp or PageDown, as far as the frame goes.
  void Scroll(Command command);
  void NextHotSpotCaret();
  // The hot spot under the pointer, else the one at the caret.
  void ActivateCaretHotSpot();

  // The next click or Enter places the marker.
  void BeginMarkerMode();
  // The marker is not to be placed after all.
  void EndMarkerMode();
  bool InMarkerMode() const { return markerMode_; }
  // Takes the commands of the arrow keys and Enter while the marker is being placed.
  bool TakeMarkerCommand(Command command);

 private:
  void Render(QPainter& painter) override;
  void Rendered() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  void AskWaitingQuery();
  void ActivateHotSpot(size_t index);
  void ShowCaret();
  void ChooseCursor();
  void PlaceMarkerAt(Point point);
  bool ShowsFrame() const;
  Point PointerPosition() const;
  bool InScrollStrip(Point point) const;
  std::optional<Command> StripCommand(Point point) const;

  ReaderState& state_;
  Client client_;
  FramePainter painter_;
  PaintResult painted_;
  Point mouse_{-1, -1};
  WheelNotches wheel_;
  bool markerMode_ = false;
  bool asking_ = false;
};

}  // namespace vorn::reader
