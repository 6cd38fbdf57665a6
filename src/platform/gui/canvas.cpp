/*
 * Renders into a spare image and swaps it with the shown one when done, so that painting only
 * copies a finished picture and lays the overlay, then a drag's feedback or else the caret, over
 * it. Requests gather in requested_ and are served from the event loop, while rendering_ keeps a
 * nested request from starting a second rendering. While there is a drag, events are offered to it
 * before the widget.
 */
#include "platform/gui/canvas.h"

#include <utility>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/dos/large_buffer.h"

namespace vorn {

Canvas::Canvas(QWidget* parent, QColor background) : QWidget(parent), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  connect(&blink_, &QTimer::timeout, this, [this] {
    caretLit_ = !caretLit_;
    update(caret_.value_or(QRect()));
  });
}

void Canvas::RequestRepaint() {
  // During a rendering only the flag is set; RepaintNow finds it at the end and queues the call
  // then.
  if (std::exchange(requested_, true) || rendering_) return;
  QMetaObject::invokeMethod(
      this, [this] { FlushRepaint(); }, Qt::QueuedConnection);
}

void Canvas::FlushRepaint() {
  if (requested_) RepaintNow();
}

void Canvas::RepaintNow() {
  // Clears the request that is served now or, when called from within Render, leaves one for the
  // outer call.
  requested_ = rendering_;
  if (rendering_ || size().isEmpty()) return;

  const qreal ratio = devicePixelRatioF();
  if (spare_.size() != size() * ratio) spare_ = NewImage(size() * ratio);
  spare_.setDevicePixelRatio(ratio);
  // Only the prepared memory comes blank, and only once; a reused image still holds an older
  // picture.
  if (!std::exchange(spareBlank_, false)) spare_.fill(background_);
  {
    QPainter painter(&spare_);
    rendering_ = true;
    Render(painter);
    rendering_ = false;
  }
  image_.swap(spare_);
  update();
  if (std::exchange(requested_, false)) RequestRepaint();
  Rendered();
}

void Canvas::PrepareFirstImage() {
  const QScreen* shown = screen();
  if (!shown) return;
  const QSize most = shown->availableSize() * shown->devicePixelRatio();
  firstImage_ = std::async(std::launch::async, [most, background = background_] {
    QImage memory(most, QImage::Format_RGB32);
    PreferHugePages(memory.bits(), memory.sizeInBytes());
    memory.fill(background);
    return memory;
  });
}

// The first one lies in the prepared memory when it fits there, which holds the background already.
QImage Canvas::NewImage(QSize size) {
  if (firstImage_.valid()) {
    // Waits for the thread if need be. get() leaves the future invalid, so later images take the
    // ordinary way.
    auto memory = std::make_unique<QImage>(firstImage_.get());
    // The memory has one colour throughout, so its rows can be cut anew: 1000 by 800 pixels need
    // 4000 * 800 = 3200000 bytes, whatever the width it was made with.
    const qsizetype rowBytes = qsizetype{4} * size.width();
    if (memory->sizeInBytes() >= rowBytes * size.height()) {
      spareBlank_ = true;
      uchar* bits = memory->bits();
      // This image only borrows the bits; the callback frees their owner along with the last copy.
      return QImage(
          bits, size.width(), size.height(), rowBytes, QImage::Format_RGB32,
          [](void* owner) { delete static_cast<QImage*>(owner); }, memory.release());
    }
  }
  QImage image(size, QImage::Format_RGB32);
  PreferHugePages(image.bits(), image.sizeInBytes());
  return image;
}

void Canvas::SetCaret(std::optional<QRect> caret) {
  // Covers the old place and the new, so the old block is wiped out.
  update(caret_.value_or(QRect()) | caret.value_or(QRect()));
  caret_ = caret;
  caretLit_ = true;
  const int flashTime = QApplication::cursorFlashTime();
  if (caret && flashTime > 0) {
    // The flash time is a whole cycle: 1000 ms give 500 lit and 500 dark.
    blink_.start(flashTime / 2);
  } else {
    blink_.stop();
  }
}

void Canvas::BeginDrag(std::unique_ptr<Drag> drag) {
  drag_ = std::move(drag);
  grabMouse();
  grabKeyboard();
  update();
}

bool Canvas::event(QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal) {
    const bool fits = image_.size() == size() * devicePixelRatioF();
    // A rendering under way may have begun at another size, so a match with the old image proves
    // nothing.
    if (!fits || rendering_) RequestRepaint();
  }
  return (drag_ && TakeDragEvent(event)) || QWidget::event(event);
}

bool Canvas::TakeDragEvent(QEvent* event) {
  const bool pressed = event->type() == QEvent::MouseButtonPress;
  const bool released = event->type() == QEvent::MouseButtonRelease;
  if (event->type() != QEvent::MouseMove && !pressed && !released) {
    if (event->isInputEvent()) event->accept();
    return event->isInputEvent();
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // Comes before Press and Finish, so that both know the final point.
  drag_->Move(mouse->position().toPoint());
  update();
  if ((pressed && drag_->Press(mouse->button())) || (released && drag_->EndsWith(mouse->button()))) {
    releaseKeyboard();
    releaseMouse();
    // drag_ is empty before Finish runs, while the temporary keeps the object alive until it
    // returns.
    std::exchange(drag_, nullptr)->Finish();
  }
  return true;
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (image_.size() != size() * devicePixelRatioF()) painter.fillRect(event->rect(), background_);
  painter.drawImage(0, 0, image_);
  DrawOverlay(painter);
  if (drag_) {
    drag_->Draw(painter);
  } else if (caret_ && caretLit_) {
    InvertRect(painter, *caret_);
  }
}

void InvertRect(QPainter& painter, const QRect& rect) {
  painter.save();
  // The difference to white turns 200 into 55, and a second pass turns it back.
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.fillRect(rect, Qt::white);
  painter.restore();
}

}  // namespace vorn
