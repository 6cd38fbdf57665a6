// The locator: a thumbnail of the whole page with a frame around the part that is shown.
#pragma once

#include <functional>

#include "lib/picture/page_image.h"
#include "lib/picture/page_view.h"
#include "platform/gui/canvas.h"

namespace vorn {

// The thumbnail is the canvas's image, so moving the frame does not reduce the page again.
class Locator : public Canvas {
 public:
  Locator(const PageImage& page, QColor frameColor, std::function<void(Point)> pressed);

  PageView Thumbnail() const;
  void SetView(const Rect& view);

 private:
  void Render(QPainter& painter) override;
  void DrawOverlay(QPainter& painter) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void DrawLocatorFrame(QPainter& painter) const;

  const PageImage& page_;
  QColor frameColor_;
  std::function<void(Point)> pressed_;
  Rect view_;
};

}  // namespace vorn
