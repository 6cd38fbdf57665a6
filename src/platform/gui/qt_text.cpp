/*
 * Converts character by character between code page bytes and QString, and between the line ends
 * of both sides.
 */
#include "platform/gui/qt_text.h"

#include <QList>

#include "platform/dos/code_page.h"

namespace vorn {

QString ToQt(std::string_view text) {
  QString result;
  result.reserve(std::ssize(text));
  for (const char byte : text) result += QChar(ToCodePoint(byte));
  return result;
}

std::string FromQt(const QString& text) {
  std::string result;
  // Goes by whole code points, so a surrogate pair gives one '?' and not two.
  for (const char32_t codePoint : text.toUcs4()) result += FromCodePoint(codePoint).value_or('?');
  return result;
}

QString LinesToQt(std::string_view text) { return ToQt(text).replace("\r\n", "\n"); }

std::string LinesFromQt(const QString& text) {
  // Reducing CR LF to LF first keeps it from becoming CR CR LF.
  return FromQt(QString(text).replace("\r\n", "\n").replace("\n", "\r\n"));
}

}  // namespace vorn
