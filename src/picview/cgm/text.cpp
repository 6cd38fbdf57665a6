#include "picview/cgm/text.h"

#include <algorithm>
#include <cmath>

#include "platform/dos/ascii.h"

namespace vorn::cgm {
namespace {

// The string font is meant to be as small as can be, and this is the smallest cell that can still be read.
constexpr FontSpec kStringFont{.face = Face::Helv, .height = 11};
constexpr FontSpec kSystemFont{.face = Face::Helv, .height = 16, .bold = true};

struct StrokeFace {
  std::string_view name;
  std::optional<uint32_t> latinTwin;  // Of a face in another alphabet.
};

constexpr StrokeFace kStrokeFaces[] = {
    {"romanp"},  {"greekp", 0}, {"romans"}, {"greeks", 2}, {"scripts"}, {"romanc"},  {"greekc", 5}, {"scriptc"},
    {"italicc"}, {"cyrilc", 5}, {"romand"}, {"romant"},    {"italict"}, {"gothgrt"}, {"gothgbt"},   {"gothitt"},
};
constexpr uint32_t kDefaultFace = 5;
constexpr std::string_view kOtherAlphabets[] = {"GREEK", "SYMBOL", "CYRIL"};

// Of the character height.
constexpr double kFontUnit = 0.05;
constexpr double kLeastSpacing = 0.001;
// In font units.
constexpr double kTopDrop = 10;
constexpr double kHalfDrop = 5;

bool NamesOtherAlphabet(std::string_view fontName) {
  const std::string name = UpperCase(fontName);
  return std::ranges::any_of(kOtherAlphabets, [&](auto word) { return name.find(word) != std::string::npos; });
}

// The index chooses the face. But a metafile that lists, say, Helvetica as its first font must not get Greek letters.
uint32_t WantedFace(Interpretation& run) {
  uint32_t& index = run.state.text.fontIndex;
  if (index >= std::size(kStrokeFaces)) index = kDefaultFace;
  const bool listedAsLatin = index > 0 && index <= run.fontList.size() && !NamesOtherAlphabet(run.fontList[index - 1]);
  return listedAsLatin ? kStrokeFaces[index].latinTwin.value_or(index) : index;
}

// A failure has been reported when there is none.
const StrokeFont* LoadStrokeFont(Interpretation& run) {
  const uint32_t index = WantedFace(run);
  std::optional<LoadedStrokeFont>& loaded = run.state.strokeFont;
  if (loaded && loaded->index == index) return &loaded->font;

  const std::string path = Format("%s/fonts/%s.fon", run.host.ApplDir(), kStrokeFaces[index].name);
  const Result<std::string> bytes = run.host.Files().Read(path);
  if (!bytes) {
    run.boxes.Tell(path, "Can't open FONT FILE");
    return nullptr;
  }
  std::optional<StrokeFont> font = StrokeFont::Read(*bytes);
  if (!font) {
    run.boxes.Tell("oops - bad font file", "");
    return nullptr;
  }
  loaded = {index, std::move(*font)};
  return &loaded->font;
}

// In font units.
double ShiftLeft(HorizontalAlignment alignment, const StrokeFont& font, std::string_view text) {
  double width = 0;
  for (const char code : text) width += font.CharacterFor(code).width;
  if (alignment == HorizontalAlignment::Centre) return width / 2;
  return alignment == HorizontalAlignment::Right ? width : 0;
}

// Down the page, in font units. A character's strokes run down from its top at -12 through 0 about the middle to
// its baseline at 9, so moving a top aligned text down hangs it from its anchor, as the labels under an axis expect.
double ShiftDown(VerticalAlignment alignment) {
  if (alignment == VerticalAlignment::Top) return kTopDrop;
  return alignment == VerticalAlignment::Half ? kHalfDrop : 0;
}

void DrawStrokes(Surface& surface, const StrokeCharacter& character, QPointF origin, QPointF step) {
  std::vector<QPointF> stroke;
  for (const StrokePoint point : character.points) {
    if (point.x == StrokePoint::kPenUp) {
      surface.DrawLines(stroke);
      stroke.clear();
    } else {
      stroke.push_back(Truncated(origin + QPointF(point.x * step.x(), point.y * step.y())));
    }
  }
  surface.DrawLines(stroke);
}

void DrawStrokeText(Interpretation& run, QPointF at, std::string_view text, HorizontalAlignment alignment) {
  const StrokeFont* font = LoadStrokeFont(run);
  if (!font) return;

  const TextAttributes& attributes = run.state.text;
  const double unit = attributes.height * kFontUnit;
  const double scale = run.state.transform.Scale();
  const QPointF step(unit * attributes.expansion * scale, unit * scale);
  const double extraAdvance = std::abs(attributes.spacing) > kLeastSpacing ? step.x() * attributes.spacing : 0;

  double x = at.x() - ShiftLeft(alignment, *font, text) * step.x();
  const double y = at.y() + ShiftDown(attributes.vertical) * step.y();
  for (const char code : text) {
    const StrokeCharacter& character = font->CharacterFor(code);
    x -= character.leftBearing * step.x();
    DrawStrokes(run.surface, character, {x, y}, step);
    x += character.rightBearing * step.x() + extraAdvance;
  }
  run.textEnd = {x, at.y()};
}

// The cell hangs from the anchor. Centred, right and half aligned labels are moved, so that they keep clear of the
// axes and legend lines that they belong to.
QPointF StringCorner(const TextAttributes& attributes, HorizontalAlignment alignment, QPointF at, const Font& font,
                     std::string_view text) {
  if (alignment == HorizontalAlignment::Centre) at.rx() -= font.Width(text) / 2.0;
  if (alignment == HorizontalAlignment::Right) at.rx() -= font.Width(text);
  if (attributes.vertical == VerticalAlignment::Half) at.ry() -= font.Height() / 2.0;
  return at;
}

void DrawStringText(Interpretation& run, QPointF at, std::string_view text, HorizontalAlignment alignment) {
  // Without a string font of its own, the text comes in the system's.
  const std::optional<Font> systemFont = run.stringFont ? std::nullopt : std::optional(Font(kSystemFont));
  const Font& font = run.stringFont ? *run.stringFont : *systemFont;
  const QPointF corner = StringCorner(run.state.text, alignment, at, font, text);
  run.surface.DrawText(Truncated(corner), font, text);
  run.textEnd = QPointF(corner.x() + font.Width(text), at.y());
}

void DrawByPrecision(Interpretation& run, QPointF at, std::string_view text, HorizontalAlignment alignment) {
  switch (run.state.text.precision) {
    case TextPrecision::String: return DrawStringText(run, at, text, alignment);
    case TextPrecision::Character:
    case TextPrecision::Stroke: return DrawStrokeText(run, at, text, alignment);
  }
}

// Each piece of a text is drawn as it comes, so the flag that marks the last is not needed.
std::string_view ReadFlagAndString(ParameterReader& in) {
  in.ReadCgmInteger();
  return in.ReadCgmString(kLongestString);
}

}  // namespace

void ReadFontList(Interpretation& run, ParameterReader& in) {
  run.fontList.clear();
  while (!in.AtEnd() && run.fontList.size() < std::size(kStrokeFaces)) {
    run.fontList.emplace_back(in.ReadCgmString(kLongestString));
  }
}

void MakeStringFont(Interpretation& run) {
  if (run.state.text.precision == TextPrecision::String && !run.stringFont) run.stringFont.emplace(kStringFont);
}

void DrawText(Interpretation& run, ParameterReader& in) {
  const QPointF at = run.surface.Flipped(in.ReadCgmPoint());
  DrawByPrecision(run, at, ReadFlagAndString(in), run.state.text.horizontal);
}

void DrawRestrictedText(Interpretation& run, ParameterReader& in) {
  in.ReadVdcPair();
  const QPointF at = run.surface.Flipped(in.ReadCgmPoint());
  DrawStrokeText(run, at, ReadFlagAndString(in), run.state.text.horizontal);
}

void DrawAppendedText(Interpretation& run, ParameterReader& in) {
  if (run.textEnd) DrawByPrecision(run, *run.textEnd, ReadFlagAndString(in), HorizontalAlignment::Normal);
}

}  // namespace vorn::cgm
