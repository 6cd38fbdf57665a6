// Looking at the pictures that small metafiles give.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "picview/cgm/cgm_interpreter.h"
#include "tests/support/metafile_elements.h"
#include "tests/support/test_host.h"

namespace vorn::cgm {

constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFF000000;

// The box round all that is not paper, as left, top, right and bottom pixel.
inline QRect InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kPaper) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}
inline QRect Box(int left, int top, int right, int bottom) { return {QPoint(left, top), QPoint(right, bottom)}; }

// Without an extent, the point (x, y) is the pixel (x, 100 - y).
class CgmTest : public testing::Test {
 protected:
  QImage Draw(const std::string& metafile) { return cgm.ProcessCGM(metafile, "C:/A.CGM", view).value().image; }
  QRect Ink(const std::string& metafile) { return InkOf(Draw(metafile)); }

  test::TestHost system;
  CgmInterpreter cgm{system.host};
  CgmView view{.client = {100, 100}};
};

}  // namespace vorn::cgm

inline void PrintTo(const QRect& box, std::ostream* out) {
  *out << "Box(" << box.left() << ", " << box.top() << ", " << box.right() << ", " << box.bottom() << ")";
}
