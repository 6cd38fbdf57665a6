/*
 * Draws and measures single-byte text from two tables with an entry for each byte value: glyph
 * indexes, filled by the constructor, and advances, measured on first use and kept. Width,
 * CountFitting and Draw add up the same unrounded advances and round the sum rather than each
 * character, so measured and drawn text agree.
 */
#include "platform/gui/font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>

#include "platform/dos/code_page.h"

namespace vorn {
namespace {

constexpr int kDefaultHeight = 16;
constexpr int kTallest = 2000;
constexpr qreal kWidestText = 1 << 28;
// Text further right lies outside every window and page.
constexpr qreal kRightmost = 32000;

struct FaceInfo {
  const char* family;
  // The height of the character cell, ascent plus descent, divided by the size of the em.
  qreal cellPerEm;
};

// Indexed by the value of Face, so the rows must stay in the order of that enum.
constexpr FaceInfo kFaces[] = {
    {"Liberation Serif", 1.107},
    {"Liberation Sans", 1.117},
    {"Liberation Mono", 1.133},
    {"Standard Symbols PS", 1.0},
    {"Z003", 1.25},
};

QFont MakeFont(const FontSpec& spec) {
  const FaceInfo& face = kFaces[static_cast<size_t>(spec.face)];
  // The clamp keeps the sign, which still has to tell a cell height from an em size below.
  const int height = spec.height == 0 ? kDefaultHeight : std::clamp(spec.height, -kTallest, kTallest);
  QFont font(QString::fromLatin1(face.family));
  // Qt wants the em, so a cell height is divided down: 16 in Helv gives 16 / 1.117 = 14.3, hence
  // 14 pixels, while -16 gives 16.
  font.setPixelSize(height < 0 ? -height : std::max(1, qRound(height / face.cellPerEm)));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeout);
  font.setKerning(false);
  // Hinting across the line would make widths depend on the pixel ratio.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

// The symbol face keeps its glyphs at their byte values.
QChar CharacterFor(unsigned char byte, Face face) {
  if (byte < ' ') return u' ';
  if (face == Face::Symbol) return QChar(byte);
  // 0xAD is the soft hyphen, which Unicode text shows only at a line break; here it is an ordinary
  // visible hyphen.
  return byte == 0xAD ? u'-' : ToCodePoint(static_cast<char>(byte));
}

}  // namespace

void PrepareFonts() { FcInit(); }

void ListFonts() { std::ignore = QFontDatabase::families(); }

Font::Font(const FontSpec& spec) : spec_(spec), font_(MakeFont(spec)), rawFont_(QRawFont::fromFont(font_)) {
  ascent_ = qRound(rawFont_.ascent());
  descent_ = qRound(rawFont_.descent());
  leading_ = std::max(0, qRound(rawFont_.leading()));

  std::array<QChar, 256> characters;
  for (size_t byte = 0; byte < characters.size(); ++byte) characters[byte] = CharacterFor(byte, spec.face);
  // Goes in as the room in glyphs_ and comes back as the number of glyphs. Each character is a
  // single UTF-16 unit, so the glyph at an index belongs to the byte of that value.
  int count = static_cast<int>(characters.size());
  rawFont_.glyphIndexesForChars(characters.data(), count, glyphs_.data(), &count);
  advances_.fill(kNotMeasured);
}

qreal Font::Measure(unsigned char byte) const {
  QPointF advance;
  rawFont_.advancesForGlyphIndexes(&glyphs_[byte], &advance, 1, QRawFont::UseDesignMetrics);
  return advances_[byte] = advance.x();
}

int Font::Width(std::string_view text) const {
  qreal width = 0;
  for (const unsigned char byte : text) width += Advance(byte);
  return qRound(std::min(width, kWidestText));
}

// Rounds the running sum as Width does, so the counted part never measures wider than asked. With
// advances of 7.4 and a width of 15, the sums round to 7, 15 and 22, and the result is 2.
size_t Font::CountFitting(std::string_view text, int width) const {
  qreal sum = 0;
  size_t count = 0;
  for (; count < text.size(); ++count) {
    sum += Advance(text[count]);
    if (qRound(sum) > width) break;
  }
  return count;
}

void Font::Draw(QPainter& painter, int x, int baseline, std::string_view text) const {
  QVarLengthArray<quint32, 256> glyphs;
  QVarLengthArray<QPointF, 256> positions;
  qreal pen = x;
  for (const unsigned char byte : text) {
    if (pen > kRightmost) break;
    // Blanks and characters far to the left are not drawn, but they still move the pen.
    if (byte > ' ' && pen > -kRightmost) {
      glyphs.append(glyphs_[byte]);
      positions.append({pen, 0});
    }
    pen += Advance(byte);
  }
  if (!glyphs.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(rawFont_);
    // The run only points at the two arrays, so they must live until it is drawn.
    run.setRawData(glyphs.data(), positions.data(), static_cast<int>(glyphs.size()));
    painter.drawGlyphRun(QPointF(0, baseline), run);
  }

  const int thickness = std::max(1, qRound(rawFont_.lineThickness()));
  // Runs from x to the pen, so underlined blanks get their line although they have no glyphs.
  const auto rule = [&](int y) { painter.fillRect(x, y, qRound(pen) - x, thickness, painter.pen().color()); };
  if (spec_.underline) rule(baseline + std::max(1, descent_ / 2));
  if (spec_.strikeout) rule(baseline - ascent_ / 3);
}

}  // namespace vorn
