#include "reader/window/text_window.h"

#include <QMouseEvent>
#include <QScreen>

#include "lib/ui/qt_geometry.h"
#include "platform/gui/pointer.h"
#include "reader/render/marks.h"

namespace vorn::reader {
namespace {

constexpr int kLineStep = 60;
constexpr int kMarkerStep = 7;
constexpr QSize kCaretSize(10, 2);

// Style lengths grow with the screen: a pixel of one that is 640 wide holds 14.75 units.
double ScreenScale(const QScreen& screen) { return 640.0 / std::max(1, screen.availableSize().width()) * 14.75; }

QCursor MarkerCursor(qreal pixelRatio) {
  QPixmap shape(QSize(kPointerSize, kPointerSize) * pixelRatio);
  shape.setDevicePixelRatio(pixelRatio);
  shape.fill(Qt::transparent);
  {
    QPainter painter(&shape);
    DrawPointer(painter, {kPointerSize, kPointerSize});
  }
  return QCursor(shape, kPointerSize - 1, kPointerSize - 1);
}

}  // namespace

TextWindow::TextWindow(ReaderState& state, Instructions& instructions, Client client)
    : state_(state),
      client_(std::move(client)),
      painter_(state.host, state.viewing, state.responses, instructions, state.fonts) {
  PrepareFirstImage();
}

const PaintResult& TextWindow::LastPaint() {
  FlushRepaint();
  return painted_;
}

const HotSpotList& TextWindow::HotSpots() {
  FlushRepaint();
  return painter_.HotSpots();
}

PaintRequest TextWindow::Request() const {
  const Viewing& viewing = state_.viewing;
  PaintRequest request{.target = {FromQt(size()), viewing.ScrollPosition(), ScreenScale(*screen())},
                       .options = state_.options,
                       .noteMark = state_.frameHasNote};
  const std::optional<PlaceMarker>& marker = state_.placeMarker;
  if (marker && marker->documentPath == viewing.DocumentPath() &&
      marker->frameNumber == viewing.CurrentFrame().number) {
    request.placeMarker = marker->point;
  }
  return request;
}

void TextWindow::Render(QPainter& painter) {
  if (state_.viewing.Shown().text) painted_ = painter_.RenderFrame(painter, Request());
}

void TextWindow::Rendered() {
  ShowCaret();
  ChooseCursor();
  if (painted_.repaint) RequestRepaint();
  if (painted_.query) QTimer::singleShot(0, this, [this] { AskWaitingQuery(); });
  client_.painted();
}

void TextWindow::AskWaitingQuery() {
  const std::optional<Query> query = LastPaint().query;
  if (!query || std::exchange(asking_, true)) return;
  painter_.AskQuery(*query);
  asking_ = false;
  RequestRepaint();
}

void TextWindow::Scroll(Command command) {
  const PaintResult& painted = LastPaint();
  const bool down = command == Command::LineDown || command == Command::PageDown;
  if (down ? painted.frameEndPainted && !painted.downArrowShown : state_.viewing.ScrollPosition() == 0) return;
  const bool byLine = command == Command::LineUp || command == Command::LineDown;
  const int step = byLine ? kLineStep : std::max(painted.lineHeight, height() - 2 * painted.lineHeight);
  state_.viewing.SetScrollPosition(state_.viewing.ScrollPosition() + (down ? step : -step));
  RequestRepaint();
}

void TextWindow::NextHotSpotCaret() {
  if (HotSpots().Records().empty() || !ShowsFrame()) return;
  painter_.HotSpots().NextHotSpotCaret();
  ShowCaret();
}

void TextWindow::ActivateCaretHotSpot() {
  const HotSpotList& hotSpots = HotSpots();
  if (hotSpots.Records().empty() || !ShowsFrame()) return;
  ActivateHotSpot(hotSpots.HitTestHotSpots(PointerPosition()).value_or(hotSpots.HotSpotCaret()));
}

// The index holds only until the next paint, which may be waiting already, so the record is copied at once.
void TextWindow::ActivateHotSpot(size_t index) {
  client_.activate(HotSpotRecord(painter_.HotSpots().Records()[index]), index == 0);
}

void TextWindow::ShowCaret() {
  const HotSpotList& hotSpots = painter_.HotSpots();
  if (hotSpots.Records().empty()) return SetCaret(std::nullopt);
  SetCaret(QRect(ToQt(hotSpots.Records()[hotSpots.HotSpotCaret()].caret), kCaretSize));
}

void TextWindow::BeginMarkerMode() {
  markerMode_ = true;
  setCursor(MarkerCursor(devicePixelRatioF()));
}

void TextWindow::EndMarkerMode() {
  if (!markerMode_) return;
  markerMode_ = false;
  ChooseCursor();
}

bool TextWindow::TakeMarkerCommand(Command command) {
  if (!markerMode_) return false;
  switch (command) {
    case Command::NextFrame: MoveMouseCursor(kMarkerStep, 0); return true;
    case Command::PreviousFrame: MoveMouseCursor(-kMarkerStep, 0); return true;
    case Command::LineUp: MoveMouseCursor(0, -kMarkerStep); return true;
    case Command::LineDown: MoveMouseCursor(0, kMarkerStep); return true;
    case Command::Activate: PlaceMarkerAt(PointerPosition()); return true;
    default: return false;
  }
}

void TextWindow::PlaceMarkerAt(Point point) {
  const Viewing& viewing = state_.viewing;
  const int scroll = viewing.ScrollPosition();
  state_.placeMarker = {viewing.DocumentPath(), viewing.CurrentFrame().number, scroll, {point.x, point.y + scroll}};
  EndMarkerMode();
  client_.markerPlaced();
  RequestRepaint();
}

// A window without room is not painted, so its last paint may be of another frame.
bool TextWindow::ShowsFrame() const { return !size().isEmpty(); }

Point TextWindow::PointerPosition() const { return FromQt(mapFromGlobal(QCursor::pos())); }

bool TextWindow::InScrollStrip(Point point) const { return point.x > width() - kStripWidth; }

std::optional<Command> TextWindow::StripCommand(Point point) const {
  const int fromBottom = height() - 1 - point.y;
  if (point.y < kArrowHeight) return point.y < kPageZoneHeight ? Command::PageUp : Command::LineUp;
  if (fromBottom < kArrowHeight) return fromBottom < kPageZoneHeight ? Command::PageDown : Command::LineDown;
  return std::nullopt;
}

void TextWindow::ChooseCursor() {
  if (markerMode_) return;
  const bool onArrow = (painted_.upArrowShown && mouse_.y < kArrowHeight) ||
                       (painted_.downArrowShown && mouse_.y >= height() - kArrowHeight);
  const bool clickable = InScrollStrip(mouse_) ? onArrow : painter_.HotSpots().HitTestHotSpots(mouse_).has_value();
  setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TextWindow::mouseMoveEvent(QMouseEvent* event) {
  mouse_ = FromQt(event->pos());
  ChooseCursor();
}

void TextWindow::mousePressEvent(QMouseEvent* event) {
  const Point point = FromQt(event->pos());
  if (event->button() == Qt::RightButton) client_.run(Command::StepBack);
  if (event->button() != Qt::LeftButton) return;
  if (markerMode_) {
    PlaceMarkerAt(point);
  } else if (InScrollStrip(point)) {
    if (const std::optional<Command> command = StripCommand(point)) client_.run(*command);
  } else if (const std::optional<size_t> hit = HotSpots().HitTestHotSpots(point)) {
    ActivateHotSpot(*hit);
  }
}

// The second click on a link must not follow whatever lies there in the next frame.
void TextWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton || InScrollStrip(FromQt(event->pos()))) mousePressEvent(event);
}

void TextWindow::wheelEvent(QWheelEvent* event) {
  const int notches = wheel_.Take(event->angleDelta().y());
  for (int i = 0; i < std::abs(notches); ++i) Scroll(notches > 0 ? Command::LineUp : Command::LineDown);
}

}  // namespace vorn::reader
