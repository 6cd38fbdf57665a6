#include "lib/ui/page_drawing.h"

#include "lib/ui/dib_image.h"
#include "lib/ui/qt_geometry.h"

namespace vorn {

void RenderPageView(QPainter& painter, const PageBitmap& page, const PageView& shown) {
  DrawBitmap(painter, ToQt(shown.target), ViewOfPage(page), ToQt(shown.view));
}

}  // namespace vorn
