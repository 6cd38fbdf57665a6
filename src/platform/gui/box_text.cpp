#include "platform/gui/box_text.h"

#include <QStringList>

#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

constexpr int kMostPlainLines = 30;
constexpr qsizetype kMostPlainCharacters = 2500;
// Longer words, such as paths, may break anywhere.
constexpr qsizetype kLongestWord = 48;
constexpr qsizetype kMostWordCharacters = 400;
constexpr qsizetype kMostCaptionCharacters = 100;
constexpr qsizetype kMostScrolledLineCharacters = 4000;
constexpr QChar kBreakOpportunity = u'\u200B';
constexpr QChar kEllipsis = u'\u2026';

QString LoseMiddle(QStringView text, qsizetype most) {
  if (text.size() <= most) return text.toString();
  const qsizetype kept = (most - 1) / 2;
  return text.first(kept).toString() + kEllipsis + text.last(kept).toString();
}

// The text with each word (a run without blanks) as `change` gives it, and the blanks as they are.
template <typename Change>
QString EachWord(const QString& text, Change change) {
  QString changed;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = start;
    while (end < text.size() && !text[end].isSpace()) ++end;
    changed += change(QStringView(text).sliced(start, end - start));
    for (; end < text.size() && text[end].isSpace(); ++end) changed += text[end];
    start = end;
  }
  return changed;
}

}  // namespace

std::string ShortCaption(std::string_view caption) { return FromQt(LoseMiddle(ToQt(caption), kMostCaptionCharacters)); }

QString ShortenedWords(const QString& text) {
  return EachWord(text, [](QStringView word) { return LoseMiddle(word, kMostWordCharacters); });
}

QString FitForBox(const QString& text) {
  QStringList lines = text.split(u'\n');
  if (lines.size() > kMostPlainLines) {
    const qsizetype kept = (kMostPlainLines - 1) / 2;
    lines = lines.first(kept) + QStringList{kEllipsis} + lines.last(kept);
  }
  return LoseMiddle(lines.join(u'\n'), kMostPlainCharacters);
}

QString ShortenedLines(const QString& text) {
  QStringList lines = text.split(u'\n');
  for (QString& line : lines) line = LoseMiddle(line, kMostScrolledLineCharacters);
  return lines.join(u'\n');
}

bool IsLong(const QString& text) { return text.size() > kMostPlainCharacters || text.count(u'\n') > kMostPlainLines; }

QString BreakableText(const QString& text) {
  return EachWord(text, [](QStringView word) {
    if (word.size() <= kLongestWord) return word.toString();
    QString breakable;
    for (const QChar c : word) breakable += QString(c) + kBreakOpportunity;
    return breakable;
  });
}

}  // namespace vorn
