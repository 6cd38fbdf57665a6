/*
 * Checks how text passes between the program's single-byte strings with their own line ends and
 * Qt's Unicode text, on the clipboard and in TextArea.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/gui/clipboard.h"
#include "platform/gui/controls.h"
#include "tests/support/gui_test.h"

namespace vorn {
namespace {

TEST(Clipboard, KeepsOurBytesAndGivesForeignTextOurLineEnds) {
  SetClipboardText("a\nb\r\n\x80");
  EXPECT_EQ(ClipboardText(), "a\nb\r\n\x80");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "a\nb\n€");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("é\n漢"));
  // é becomes one byte, the bare line feed gains a carriage return, and a character without a byte
  // of its own becomes a question mark.
  EXPECT_EQ(ClipboardText(), "\xE9\r\n?");
}

TEST(TextArea, KeepsUntouchedTextAndItsLimit) {
  TextArea area(8);
  area.SetText("a\nb\xA0");
  EXPECT_EQ(area.Text(), "a\nb\xA0");
  area.insertPlainText("x");
  EXPECT_EQ(area.Text(), "xa\r\nb\xA0");
  area.insertPlainText("too much");
  test::Settle();
  // The limit counts stored bytes, with a line end as two: 6 were taken, so just "to" of "too
  // much" fits into 8.
  EXPECT_EQ(area.Text(), "xtoa\r\nb\xA0");
  area.insertPlainText("\n\n");
  test::Settle();
  EXPECT_EQ(area.Text(), "xtoa\r\nb\xA0") << "line breaks beyond the limit take nothing else with them";
}

TEST(TextArea, ShowsWhatWillBeStored) {
  TextArea area;
  area.insertPlainText(QString::fromUtf8("é漢\n😀€"));
  test::Settle();
  EXPECT_EQ(area.toPlainText().toStdString(), "é?\n?€");
}

}  // namespace
}  // namespace vorn
