/*
 * Draws the reduced page as the canvas's image and the frame over it as an overlay, both placed by
 * the same fit of the whole page to the present size. SetView only stores the view and asks for an
 * update, and a left press on an open page goes to the callback in widget coordinates.
 */
#include "lib/ui/locator.h"

#include <QMouseEvent>
#include <QPainter>

#include "lib/ui/page_drawing.h"
#include "lib/ui/qt_geometry.h"

namespace vorn {

Locator::Locator(const PageImage& page, QColor frameColor, std::function<void(Point)> pressed)
    : Canvas(nullptr, Qt::lightGray), page_(page), frameColor_(frameColor), pressed_(std::move(pressed)) {}

PageView Locator::Thumbnail() const { return FitPageView(WholePage(page_.Extent()), FromQt(size()), page_.Extent()); }

void Locator::SetView(const Rect& view) {
  view_ = view;
  update();
}

void Locator::Render(QPainter& painter) {
  // The thumbnail stays blank while rows are missing, so the owner of the page must ask for a
  // repaint when decoding ends.
  if (page_.IsOpen() && !page_.IsDecoding()) RenderPageView(painter, page_.Bitmap(), Thumbnail());
}

void Locator::DrawOverlay(QPainter& painter) const {
  if (page_.IsOpen()) DrawLocatorFrame(painter);
}

void Locator::DrawLocatorFrame(QPainter& painter) const {
  const Rect frame = LocatorFrame(Thumbnail(), view_);
  painter.setPen(frameColor_);
  painter.drawRect(ToQt(frame));
}

void Locator::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && page_.IsOpen()) pressed_(FromQt(event->pos()));
}

}  // namespace vorn
