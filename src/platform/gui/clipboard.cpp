/*
 * Offers text in two forms, plain for other programs and as raw bytes under a type of its own, and
 * prefers the bytes when reading.
 */
#include "platform/gui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

constexpr char kExactBytes[] = "application/x-vorn-text";

}  // namespace

std::optional<std::string> ClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data && data->hasFormat(kExactBytes)) return data->data(kExactBytes).toStdString();
  if (data && data->hasText()) return LinesFromQt(data->text());
  return std::nullopt;
}

bool ClipboardHoldsForeignCharacters() {
  const QString text = QGuiApplication::clipboard()->text();
  // A character that the code page lacks does not survive the way there and back.
  return ToQt(FromQt(text)) != text;
}

void SetClipboardText(std::string_view text) {
  auto* data = new QMimeData;
  data->setText(LinesToQt(text));
  data->setData(kExactBytes, QByteArray(text.data(), std::ssize(text)));
  // The clipboard takes ownership of the data.
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace vorn
