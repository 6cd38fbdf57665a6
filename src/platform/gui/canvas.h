// A window whose content is rendered into an image when the program asks, and only copied when it is uncovered.
#pragma once

#include <future>
#include <memory>
#include <optional>

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace vorn {

// Follows the pointer over a canvas until a button is released, or until a press ends it.
class Drag {
 public:
  virtual ~Drag() = default;
  virtual void Move(QPoint point) = 0;
  // The feedback, drawn over the image.
  virtual void Draw(QPainter& painter) const = 0;
  // The drag has left the canvas by now, so this may open a dialog or begin another.
  virtual void Finish() = 0;
  virtual bool EndsWith(Qt::MouseButton /*button*/) const { return true; }
  // A button went down at the point last given to Move; true ends the drag. A double click's second press is left out.
  virtual bool Press(Qt::MouseButton /*button*/) { return false; }
};

class Canvas : public QWidget {
 public:
  explicit Canvas(QWidget* parent = nullptr, QColor background = Qt::white);

  // Renders from the event loop, once for any number of requests. A change of size asks by itself.
  void RequestRepaint();
  // Renders at once. From within Render it counts as a request.
  void RepaintNow();
  // Renders at once if a request is waiting.
  void FlushRepaint();
  // The last rendering, at the screen's pixel ratio.
  const QImage& Image() const { return image_; }

  // A blinking block over the image; none hides it.
  void SetCaret(std::optional<QRect> caret);
  std::optional<QRect> Caret() const { return caret_; }

  // Until it ends, the drag gets all mouse input and keys are ignored.
  void BeginDrag(std::unique_ptr<Drag> drag);
  bool IsDragging() const { return drag_ != nullptr; }

 protected:
  // Draws on the background, in logical pixels. It may open boxes.
  virtual void Render(QPainter& painter) = 0;
  // Called once the new image is in place.
  virtual void Rendered() {}
  // Draws over the image each time it is copied. It must have no other effect.
  virtual void DrawOverlay(QPainter& /*painter*/) const {}

  bool event(QEvent* event) override;

  // Has another thread fault in the memory of the first image while the window is being built, for a canvas that fills
  // most of the screen: a fresh buffer that large costs more to fault in than to render into.
  void PrepareFirstImage();

 private:
  void paintEvent(QPaintEvent* event) final;
  bool TakeDragEvent(QEvent* event);
  QImage NewImage(QSize size);

  QColor background_;
  QImage image_;
  QImage spare_;  // The next rendering goes here, so that a box which it opens stands over a whole picture.
  std::future<QImage> firstImage_;
  bool spareBlank_ = false;
  bool requested_ = false;
  bool rendering_ = false;
  std::optional<QRect> caret_;
  bool caretLit_ = false;
  QTimer blink_;
  std::unique_ptr<Drag> drag_;
};

// Inverts the pixels under a rectangle.
void InvertRect(QPainter& painter, const QRect& rect);

}  // namespace vorn
