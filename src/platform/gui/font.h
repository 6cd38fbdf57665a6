// Fonts asked for by the height of their character cell, which measure and draw Windows-1252 text from tables.
#pragma once

#include <array>
#include <compare>
#include <string_view>

#include <QFont>
#include <QRawFont>

class QPainter;

namespace vorn {

enum class Face { TmsRmn, Helv, Courier, Symbol, Script };

struct FontSpec {
  Face face = Face::Helv;
  // Ascent plus descent in pixels. A negative value gives the size of the em instead, and 0 a default.
  int height = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  auto operator<=>(const FontSpec&) const = default;  // NOLINT(modernize-use-nullptr): misreads the implied 0.
};

// Reads the machine's font set-up, which the first font would otherwise wait for. Any thread may call it, also before
// Qt has started.
void PrepareFonts();
// Has Qt list the system's fonts, which the first text would otherwise wait for. Any thread may call it once the
// application exists.
void ListFonts();

// There is no kerning, so a text is as wide as its characters together. Control characters count as blanks.
class Font {
 public:
  explicit Font(const FontSpec& spec);

  const FontSpec& Spec() const { return spec_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  int ExternalLeading() const { return leading_; }

  int Width(std::string_view text) const;
  // How many characters from the start of the text are together at most that wide.
  size_t CountFitting(std::string_view text, int width) const;
  // In the colour of the painter's pen, from x on the baseline.
  void Draw(QPainter& painter, int x, int baseline, std::string_view text) const;

  // For text that Qt lays out or turns.
  const QFont& Qt() const { return font_; }

 private:
  static constexpr qreal kNotMeasured = -1;

  // Measuring loads the glyph, so it waits until the character is met.
  qreal Advance(unsigned char byte) const { return advances_[byte] != kNotMeasured ? advances_[byte] : Measure(byte); }
  qreal Measure(unsigned char byte) const;

  FontSpec spec_;
  QFont font_;
  QRawFont rawFont_;
  int ascent_ = 0;
  int descent_ = 0;
  int leading_ = 0;
  std::array<quint32, 256> glyphs_{};
  mutable std::array<qreal, 256> advances_{};
};

}  // namespace vorn
