/*
 * Scales a picture's proportions into a target by whole-number arithmetic, in 64 bits so that the
 * products have room.
 */
#include "lib/picture/fit_to_page.h"

#include <cstdint>

namespace vorn {

Rect FitRectToPage(Size page, const Rect& picture, Rect target, Size pixelsPerInch) {
  if (target == Rect{}) target = Rect::At(0, 0, page.width, page.height);
  const int64_t across = int64_t{picture.Width()} * pixelsPerInch.width;
  const int64_t down = int64_t{picture.Height()} * pixelsPerInch.height;
  // Also keeps the divisions below from dividing by zero.
  if (across <= 0 || down <= 0 || target.IsEmpty()) return Rect::At(target.left, target.top, 0, 0);

  int64_t width = target.Width();
  int64_t height = target.Height();
  if (picture.Height() < picture.Width()) {
    const int64_t wanted = width * down / across;
    // A 400 x 200 picture in a 300 x 100 target wants a height of 150, so the width shrinks to 300
    // * 100 / 150 = 200.
    if (wanted > height) width = width * height / wanted;
    height = std::min(height, wanted);
  } else {
    const int64_t wanted = height * across / down;
    if (wanted > width) height = height * width / wanted;
    width = std::min(width, wanted);
  }
  return Rect::At(target.left, target.top, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace vorn
