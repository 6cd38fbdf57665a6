// Drawing a view of a scanned page into a window or onto paper.
#pragma once

#include <functional>

#include "lib/picture/page_bitmap.h"
#include "lib/picture/page_view.h"

class QPainter;

namespace vorn {

// No black pixel of the view is lost, however small the target.
void RenderPageView(QPainter& painter, const PageBitmap& page, const PageView& shown);
// The same in bands of rows from the top, asking between two bands whether to go on; false once told to stop.
bool RenderPageView(QPainter& painter, const PageBitmap& page, const PageView& shown,
                    const std::function<bool()>& goesOn);

}  // namespace vorn
