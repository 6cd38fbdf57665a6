/*
 * Converts packed bitmaps to Qt images and back, views a decoded page as an image, and paints
 * pictures into small windows, comparing pixels with the expected ones. The last test also reads
 * the message that the scripted boxes recorded.
 */
#include "lib/ui/dib_image.h"

#include <gmock/gmock.h>

#include <QPainter>

#include "tests/support/test_host.h"

namespace vorn::test {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// The large picture's screen pixels lie in memory of their own.
TEST(DibImage, KeepsEveryPixelOfEveryDepthThereAndBack) {
  // A width of 13 fills no whole number of bytes at 1 bit or at 4 bits, so partly used bytes at
  // the row ends are covered too.
  for (const Size size : {Size{13, 5}, Size{729, 640}}) {
    for (const int bits : {1, 4, 8, 24}) {
      // Most pixels of the deeper pictures name a colour that the table lacks.
      PackedDib dib = PackedDib::Blank(size, bits, {{10, 20, 30}, {200, 100, 50}});
      // Squares modulo 19 give bytes below 19, often past the two table entries: i = 5 gives 25 %
      // 19 = 6.
      for (size_t i = 0; i < dib.pixels.size(); ++i) dib.pixels[i] = static_cast<uint8_t>(i * i % 19);
      const QImage image = BitmapFromDib(dib);
      EXPECT_EQ(image.format() == QImage::Format_Mono, bits == 1);

      const PackedDib back = DibFromBitmap(image);
      for (int i = 0; i < size.width * size.height; ++i) {
        const Point p{i % size.width, i / size.width};
        const DibColor color = dib.ColorAt(p);
        ASSERT_EQ(image.pixel(p.x, p.y), qRgb(color.red, color.green, color.blue)) << bits << " " << size.width;
        ASSERT_EQ(back.ColorAt(p), color) << bits << " " << size.width;
      }
    }
  }
}

TEST(DibImage, AViewShowsRowsDecodedLater) {
  PageBitmap page{{9, 2}, std::vector<uint8_t>(4)};
  const QImage view = ViewOfPage(page);
  // The view was made before this write, so it has to share the page's memory. Nine pixels take
  // two bytes a row; 0x80 in the second byte is pixel 8, and a set bit shows white.
  page.Row(1)[1] = 0x80;
  EXPECT_EQ(view.pixel(8, 0), kBlack);
  EXPECT_EQ(view.pixel(8, 1), kWhite);
}

TEST(DibImage, PaintsAtNaturalSizeFromTheBottomOrOverTheWholeArea) {
  PackedDib dib = PackedDib::Blank({4, 4}, 1, {kDibWhite, kDibBlack});
  dib.Row(3)[0] = 0x80;
  const auto blackArea = [&](const QRect& area, bool scaleToWindow) {
    QImage window(8, 8, QImage::Format_RGB32);
    window.fill(Qt::white);
    QPainter painter(&window);
    PaintDib(painter, area, BitmapFromDib(dib), scaleToWindow);
    QRect black;
    for (int i = 0; i < 64; ++i) {
      if (window.pixel(i % 8, i / 8) == kBlack) black |= QRect(i % 8, i / 8, 1, 1);
    }
    return black;
  };
  // The black pixel is the picture's lower left one. An area of rows 1 to 4 puts it on row 4, and
  // one of rows 1 and 2 on row 2, with the picture's upper part cut off. Scaled from 4 to 8 pixels
  // it covers 2 by 2.
  EXPECT_EQ(blackArea({1, 1, 4, 4}, false), QRect(1, 4, 1, 1));
  EXPECT_EQ(blackArea({1, 1, 2, 2}, false), QRect(1, 2, 1, 1));
  EXPECT_EQ(blackArea({0, 0, 8, 8}, true), QRect(0, 6, 2, 2));
}

TEST(DibImage, StretchingNoPictureSaysSoAndClearsTheTarget) {
  QImage window(2, 2, QImage::Format_RGB32);
  window.fill(Qt::black);
  QPainter painter(&window);
  ScriptedBoxes boxes;
  StretchDib(boxes, painter, window.rect(), {}, {});
  EXPECT_THAT(boxes.Take(), testing::ElementsAre("hdibCurrent = NULL"));
  EXPECT_EQ(window.pixel(1, 1), kWhite);
}

}  // namespace
}  // namespace vorn::test
