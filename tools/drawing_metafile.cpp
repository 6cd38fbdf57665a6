/*
 * Turns a drawing into metafile bytes by appending one element after another to a single string.
 * Small helpers encode numbers, texts and colours as parameter bytes, and Put sets a header before
 * them. The writer first emits the descriptions and lasting attributes, then each shape in the
 * drawing's order, and last the two closing elements. Each shape sets its own pen first, because
 * attributes stay in force until they are set again.
 */
#include "tools/drawing_metafile.h"

namespace vorn::tools {
namespace {

// Coordinates are integers, so the drawing's unit is divided to keep curves smooth.
constexpr double kStepsPerUnit = 10;
// The length field in an element's header has five bits. All of them set means that the length
// follows in a word of its own.
constexpr size_t kLongForm = 31;

// Of a font's size: the height that gives stroke text the same capitals, and how far its origin is above the baseline.
constexpr double kCharacterHeight = 0.68;
constexpr double kOriginHeight = 0.31;
constexpr double kStrokeWidth = 0.07;  // Of a font's size too.

// The class and the id, as they stand in an element's header.
constexpr uint16_t Code(int elementClass, int id) { return static_cast<uint16_t>(elementClass << 12 | id << 5); }
// The low five bits of each value are zero, which leaves room for the length that Put adds.
// Polyline is 4 << 12 | 1 << 5, or 0x4020.
enum class Element : uint16_t {
  BeginMetafile = Code(0, 1),
  EndMetafile = Code(0, 2),
  BeginPicture = Code(0, 3),
  BeginPictureBody = Code(0, 4),
  EndPicture = Code(0, 5),
  MetafileVersion = Code(1, 1),
  MetafileElementList = Code(1, 11),
  ColourSelectionMode = Code(2, 2),
  LineWidthMode = Code(2, 3),
  VdcExtent = Code(2, 6),
  Polyline = Code(4, 1),
  Text = Code(4, 4),
  Polygon = Code(4, 7),
  LineWidth = Code(5, 3),
  LineColour = Code(5, 4),
  TextFontIndex = Code(5, 10),
  TextPrecision = Code(5, 11),
  CharacterHeight = Code(5, 15),
  TextAlignment = Code(5, 18),
  InteriorStyle = Code(5, 22),
  FillColour = Code(5, 23),
};
constexpr int kDrawingSet = -1;
constexpr int kDirectColour = 1;
constexpr int kAbsoluteWidth = 0;
constexpr int kStrokePrecision = 2;
constexpr int kSolid = 1;
constexpr int kFinalText = 1;
constexpr int kSimplexFont = 2;
constexpr int kDuplexFont = 10;

// Two bytes for each value, the high one first, with negative ones in two's complement: -1 becomes
// FF FF. Higher bits are dropped, so a value must fit 16 bits.
std::string Integers(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
  return bytes;
}

// 12.34 units are 123 steps and become 00 7B.
std::string Length(double units) { return Integers({qRound(units * kStepsPerUnit)}); }
// The count takes one byte, so a text must stay below 255 bytes, the value that announces the
// longer form of a string.
std::string String(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }
std::string Colour(QColor c) {
  return {static_cast<char>(c.red()), static_cast<char>(c.green()), static_cast<char>(c.blue())};
}

class MetafileWriter {
 public:
  explicit MetafileWriter(const Drawing& drawing) : drawing_(drawing) {}

  // Moves the bytes out of the writer, so it can be called on an expiring one only.
  std::string Write() && {
    Begin();
    for (const Shape& shape : drawing_.shapes) {
      if (shape.kind == Shape::Kind::Text) {
        PutText(shape);
      } else {
        PutOutline(shape);
      }
    }
    Put(Element::EndPicture);
    Put(Element::EndMetafile);
    return std::move(bytes_);
  }

 private:
  // The order is fixed: what describes the metafile, then the picture, then the body. Text
  // precision and interior style are set once here and hold for all shapes.
  void Begin() {
    const std::string title = String(drawing_.pictureFile.header.title);
    Put(Element::BeginMetafile, title);
    Put(Element::MetafileVersion, Integers({1}));
    Put(Element::MetafileElementList, Integers({1, kDrawingSet, 0}));
    Put(Element::BeginPicture, title);
    Put(Element::ColourSelectionMode, Integers({kDirectColour}));
    Put(Element::LineWidthMode, Integers({kAbsoluteWidth}));
    Put(Element::VdcExtent, Integers({0, 0}) + Length(drawing_.size.width) + Length(drawing_.size.height));
    Put(Element::BeginPictureBody);
    Put(Element::TextPrecision, Integers({kStrokePrecision}));
    Put(Element::InteriorStyle, Integers({kSolid}));
  }

  void PutOutline(const Shape& shape) {
    const Look& look = shape.look;
    const bool filled = shape.kind == Shape::Kind::Polygon && look.fill.color;
    // A polygon always gets its outline, so one without a pen gets it in the colour of the fill.
    SetPen(look.pen.color.value_or(look.fill.color.value_or(Qt::black)), look.pen.color ? look.penWidth : 0);
    std::string points;
    for (const QPointF point : shape.points) points += Position(point);
    if (filled) {
      Put(Element::FillColour, Colour(*look.fill.color));
      return Put(Element::Polygon, points);
    }
    // A polyline does not close itself, so the first point is repeated: a triangle without a fill
    // has four points.
    if (shape.kind == Shape::Kind::Polygon) points += Position(shape.points.first());
    Put(Element::Polyline, points);
  }

  void PutText(const Shape& shape) {
    const Look& look = shape.look;
    // A text's colour is its fill. At a font size of 10 the strokes are 0.7 units wide, or 7
    // steps.
    SetPen(look.fill.color.value_or(Qt::black), look.fontSize * kStrokeWidth);
    Put(Element::TextFontIndex, Integers({look.bold ? kDuplexFont : kSimplexFont}));
    Put(Element::CharacterHeight, Length(look.fontSize * kCharacterHeight));
    // Left, centre and right count from 1. The normal vertical alignment and two unused reals follow.
    Put(Element::TextAlignment, Integers({static_cast<int>(look.anchor) + 1, 0, 0, 0, 0, 0}));
    // Still in the drawing's coordinates, where y points down, so subtracting moves the origin up.
    // Position turns it over afterwards.
    const QPointF origin = shape.points.first() - QPointF(0, look.fontSize * kOriginHeight);
    Put(Element::Text, Position(origin) + Integers({kFinalText}) + String(shape.text));
  }

  void SetPen(QColor color, double width) {
    Put(Element::LineColour, Colour(color));
    Put(Element::LineWidth, Length(width));
  }

  // A metafile's y axis points up.
  std::string Position(QPointF point) const { return Length(point.x()) + Length(drawing_.size.height - point.y()); }

  // Three points are 12 bytes, so a polyline's header is 402C. Ten points are 40 bytes, so it is
  // 403F and the word 0028 follows.
  void Put(Element element, const std::string& parameters = {}) {
    const size_t length = parameters.size();
    bytes_ += Integers({static_cast<int>(element) | static_cast<int>(std::min(length, kLongForm))});
    // The top bit of this word would announce a further part, so parameters must stay below 32,768
    // bytes.
    if (length >= kLongForm) bytes_ += Integers({static_cast<int>(length)});
    bytes_ += parameters;
    // Elements start at even offsets. The padding byte is not counted in the length.
    bytes_.append(length % 2, '\0');
  }

  // Not a copy, so the drawing must outlive the writer.
  const Drawing& drawing_;
  std::string bytes_;
};

}  // namespace

std::string MetafileBytes(const Drawing& drawing) { return MetafileWriter(drawing).Write(); }

}  // namespace vorn::tools
