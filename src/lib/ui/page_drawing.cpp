#include "lib/ui/page_drawing.h"

#include <algorithm>
#include <cstdint>

#include "lib/ui/dib_image.h"
#include "lib/ui/qt_geometry.h"

namespace vorn {
namespace {

// Target rows a band, as many as the largest band of the screen. A band takes a moment even on paper.
constexpr int64_t kBandRows = 128;

}  // namespace

void RenderPageView(QPainter& painter, const PageBitmap& page, const PageView& shown) {
  DrawBitmap(painter, ToQt(shown.target), ViewOfPage(page), ToQt(shown.view));
}

bool RenderPageView(QPainter& painter, const PageBitmap& page, const PageView& shown,
                    const std::function<bool()>& goesOn) {
  const Rect& view = shown.view;
  const Rect& target = shown.target;
  const int64_t viewRows = view.Height();
  const int64_t targetRows = target.Height();
  // Whole page rows, enough for a band of target rows, so that each band maps exactly onto its own rows.
  const int step = static_cast<int>(std::max<int64_t>(1, (viewRows * kBandRows + targetRows - 1) / targetRows));
  const auto targetRow = [&](int row) {
    return target.top + static_cast<int>((row - view.top) * targetRows / viewRows);
  };
  const QImage image = ViewOfPage(page);
  for (int top = view.top; top < view.bottom; top += step) {
    const int bottom = std::min(top + step, view.bottom);
    DrawBitmap(painter, ToQt(Rect{target.left, targetRow(top), target.right, targetRow(bottom)}), image,
               ToQt(Rect{view.left, top, view.right, bottom}));
    if (bottom < view.bottom && !goesOn()) return false;
  }
  return true;
}

}  // namespace vorn
