/*
 * Fits labels to a button's face and checks the font size, wrapping and narrowing chosen.
 */
#include "reader/window/button_label.h"

#include <gtest/gtest.h>

namespace vorn::reader {
namespace {

TEST(ButtonLabel, KeepsTheUsualSizeOnMoreLinesAndNarrowsAWordTooWide) {
  const QRect face(3, 3, 36, 32);  // Of a button of the usual size.
  // "Go to frame" wraps at its blanks and keeps 12 pixels; "Instructions" is one word, so it falls
  // to 10 and is narrowed too.
  const struct {
    const char* label;
    int size;
    bool lines;
    bool narrowed;
  } cases[] = {
      {"&Quit", 12, false, false},    {"Go to frame", 12, true, false},  {"&Search", 12, false, true},
      {"Book&mark", 11, false, true}, {"Instructions", 10, false, true},
  };
  for (const auto& c : cases) {
    const ButtonLabel fitted = FitButtonLabel(face, QString::fromLatin1(c.label));
    EXPECT_EQ(fitted.font.pixelSize(), c.size) << c.label;
    EXPECT_EQ((fitted.flags & Qt::TextWordWrap) != 0, c.lines) << c.label;
    EXPECT_EQ(fitted.narrowing < 1, c.narrowed) << c.label;
  }
}

}  // namespace
}  // namespace vorn::reader
