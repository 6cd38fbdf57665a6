// Writing small metafiles, and looking at the pictures that they give.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "picview/cgm/cgm_interpreter.h"
#include "tests/support/test_host.h"

namespace vorn::cgm {

constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFF000000;

// Big-endian, each in that many bytes.
inline std::string Numbers(int bytes, std::initializer_list<int64_t> values) {
  std::string result;
  for (const int64_t value : values) {
    for (int byte = bytes - 1; byte >= 0; --byte) result += static_cast<char>(value >> 8 * byte);
  }
  return result;
}
inline std::string Bytes(std::initializer_list<int64_t> values) { return Numbers(1, values); }
inline std::string Words(std::initializer_list<int64_t> values) { return Numbers(2, values); }
inline std::string String(const std::string& text) { return static_cast<char>(text.size()) + text; }

inline std::string Element(int elementClass, int id, const std::string& parameters = "") {
  const int length = static_cast<int>(parameters.size());
  const int head = elementClass << 12 | id << 5;
  return (length < 31 ? Words({head | length}) : Words({head | 31, length})) + parameters + std::string(length % 2, 0);
}
inline std::string Element(int elementClass, int id, std::initializer_list<int64_t> words) {
  return Element(elementClass, id, Words(words));
}

inline std::string BeginMetafile() { return Element(0, 1, String("test")); }
inline std::string Polyline(std::initializer_list<int64_t> coordinates) { return Element(4, 1, coordinates); }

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
