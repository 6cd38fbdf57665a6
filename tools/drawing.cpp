/*
 * Runs a drawing script statement by statement and collects shapes, picture data and hot spots in
 * a Drawing. Pen, fill, font and colours stay in force until changed, and a shape takes a copy of
 * them together with its points in final coordinates, so the order of statements matters. An
 * included script runs in the same reader: its shapes join the same drawing, and the looks and
 * colours it sets remain in force afterwards.
 */
#include "tools/drawing.h"

#include <map>
#include <utility>

#include <QLineF>
#include <QTransform>

#include "tools/script.h"

namespace vorn::tools {
namespace {

// Arcs become chords of about this angle, 72 to a full circle.
constexpr double kDegreesPerStep = 5;

QPointF ReadPoint(Statement& in) {
  const double x = in.Number();
  return {x, in.Number()};
}

QPolygonF ReadPoints(Statement& in) {
  QPolygonF points;
  while (!in.AtEnd()) points << ReadPoint(in);
  return points;
}

// Angles count anticlockwise from three o'clock.
QPolygonF Arc(QPointF centre, double radius, double from, double to) {
  // 0 to 90 gives 18 steps and thus 19 points, both ends included. At least one step is taken, so
  // that a tiny or empty arc does not divide by zero. Where to is less than from, the arc runs
  // clockwise.
  const int steps = std::max(1, qRound(std::abs(to - from) / kDegreesPerStep));
  QPolygonF points;
  for (int i = 0; i <= steps; ++i) points << centre + QLineF::fromPolar(radius, from + (to - from) * i / steps).p2();
  return points;
}

// The numbers are read into variables one by one because C++ leaves the order of evaluating
// arguments open, and they must be taken in the script's order.
QPolygonF ReadArc(Statement& in) {
  const QPointF centre = ReadPoint(in);
  const double radius = in.Number();
  const double from = in.Number();
  return Arc(centre, radius, from, in.Number());
}

// Points, and arcs between them.
QPolygonF ReadOutline(Statement& in) {
  // A single point is wrapped in a polygon so that both branches have one type; << then appends
  // all points of either.
  QPolygonF points;
  while (!in.AtEnd()) points << (in.Take("arc") ? ReadArc(in) : QPolygonF{ReadPoint(in)});
  return points;
}

QPolygonF ReadCircle(Statement& in) {
  const QPointF centre = ReadPoint(in);
  // Stops one step short of 360, at 355, since the polygon's closing side draws the last chord and
  // the first point is not repeated.
  return Arc(centre, in.Number(), 0, 360 - kDegreesPerStep);
}

QPolygonF ReadRectangle(Statement& in) {
  const QPointF corner = ReadPoint(in);
  // The second pair is width and height, not the opposite corner.
  const QRectF box(corner, corner + ReadPoint(in));
  if (in.AtEnd()) return {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  const double radius = in.Number();
  // Centres of the four corner arcs. For a box of 100 by 60 at the origin with radius 10, the
  // first arc runs from (100, 10) to (90, 0); the straight sides arise where one arc's end joins
  // the next one's start.
  const QRectF centres = box.adjusted(radius, radius, -radius, -radius);
  return Arc(centres.topRight(), radius, 0, 90) + Arc(centres.topLeft(), radius, 90, 180) +
         Arc(centres.bottomLeft(), radius, 180, 270) + Arc(centres.bottomRight(), radius, 270, 360);
}

class DrawingReader {
 public:
  // Moves the drawing out, so a reader serves for one script only; the && lets it be called just
  // on a temporary.
  Drawing Read(const HostPath& script) && {
    Run(script);
    return std::move(drawing_);
  }

 private:
  void Run(const HostPath& script) {
    using Command = void (DrawingReader::*)(Statement&);
    // Names in an include statement count from the folder of the script that holds it, so the
    // outer folder is put back once this script has run.
    const HostPath outerFolder = std::exchange(folder_, script.parent_path());
    for (Statement& in : ReadScript(script)) {
      const auto command = in.OneOf<Command>({
          {"size", &DrawingReader::SetSize},
          {"color", &DrawingReader::NameColor},
          {"pen", &DrawingReader::SetPen},
          {"fill", &DrawingReader::SetFill},
          {"font", &DrawingReader::SetFont},
          {"line", &DrawingReader::AddLine},
          {"polygon", &DrawingReader::AddPolygon},
          {"rect", &DrawingReader::AddRectangle},
          {"circle", &DrawingReader::AddCircle},
          {"text", &DrawingReader::AddText},
          {"include", &DrawingReader::Include},
          {"picture", &DrawingReader::NamePicture},
          {"hotspot", &DrawingReader::AddHotSpot},
      });
      (this->*command)(in);
      // The handlers take only the words they know; surplus words are caught here.
      in.ExpectEnd();
    }
    folder_ = outerFolder;
  }

  void SetSize(Statement& in) {
    // Braces evaluate from left to right, so the width is read before the height.
    drawing_.size = {in.Integer(), in.Integer()};
    if (in.Take("density")) drawing_.density = in.Integer();
  }

  void NameColor(Statement& in) {
    const std::string name = in.Word();
    const QColor color(QString::fromLatin1('#' + in.Word()));
    if (!color.isValid()) in.Fail("a colour is six hexadecimal digits");
    // A name may be defined again, black and white included. Shapes already added hold copies and
    // keep their colour.
    paints_[name] = {color, in.Take("hatched")};
  }

  Paint ReadPaint(Statement& in) const {
    const std::string name = in.Word();
    const auto found = paints_.find(name);
    // Fail must not return, as the next line uses what was found.
    if (found == paints_.end()) in.Fail("unknown colour: " + name);
    return found->second;
  }

  void SetPen(Statement& in) {
    look_.pen = ReadPaint(in);
    // A pen of none takes no width. The width is scaled when the pen is set, not when a shape is
    // drawn: 3 under a scale of 2 is kept as 6, also after the include that set it.
    if (look_.pen.color) look_.penWidth = in.Number() * Scale();
  }

  void SetFill(Statement& in) { look_.fill = ReadPaint(in); }

  void SetFont(Statement& in) {
    look_.fontSize = in.Number() * Scale();
    // Bold and anchor do not carry over from the font before: left out, they go back to plain and
    // left.
    look_.bold = in.Take("bold");
    look_.anchor = in.AtEnd() ? Anchor::Left : in.OneOf<Anchor>({{"centre", Anchor::Centre}, {"right", Anchor::Right}});
  }

  void AddLine(Statement& in) { Add(Shape::Kind::Line, ReadOutline(in)); }
  void AddPolygon(Statement& in) { Add(Shape::Kind::Polygon, ReadOutline(in)); }
  void AddRectangle(Statement& in) { Add(Shape::Kind::Polygon, ReadRectangle(in)); }
  void AddCircle(Statement& in) { Add(Shape::Kind::Polygon, ReadCircle(in)); }

  void AddText(Statement& in) {
    Add(Shape::Kind::Text, {ReadPoint(in)});
    // The words come after the point in the statement, so the shape is added first and then
    // completed.
    drawing_.shapes.back().text = in.Word();
  }

  void Add(Shape::Kind kind, const QPolygonF& points) { drawing_.shapes.push_back({kind, place_.map(points), look_}); }

  void Include(Statement& in) {
    const HostPath script = folder_ / in.Word();
    // The options are looked for once each, in the order at, scale, mirrored. Qt applies the
    // newest step to a point first: with "at 10 20 scale 2 mirrored", (3, 4) becomes (3, -4), then
    // (6, -8), then (16, 12).
    const QTransform outer = place_;
    if (in.Take("at")) {
      const QPointF origin = ReadPoint(in);
      place_.translate(origin.x(), origin.y());
    }
    if (in.Take("scale")) {
      const double scale = in.Number();
      place_.scale(scale, scale);
    }
    if (in.Take("mirrored")) place_.scale(1, -1);
    Run(script);
    place_ = outer;
  }

  void NamePicture(Statement& in) {
    PictureFileHeader& header = drawing_.pictureFile.header;
    header.pictureName = in.Word();
    header.title = in.Word();
    // The position is taken as written, without the placement of an include.
    if (!in.Take("at")) return;
    header.x = in.Integer();
    header.y = in.Integer();
  }

  void AddHotSpot(Statement& in) {
    using enum PictureHotSpotKind;
    PictureHotSpot spot;
    spot.kind = in.OneOf<PictureHotSpotKind>(
        {{"message", Message}, {"program", Program}, {"picture", Picture}, {"frame", Frame}});
    spot.title = in.Word();
    spot.text = in.Word();
    const QPolygon points = place_.map(ReadPoints(in)).toPolygon();
    // Checked before copying, so that no more than kMostPoints are stored.
    if (points.size() < 2 || points.size() > PictureHotSpot::kMostPoints) in.Fail("a hot spot has 2 to 12 points");
    for (const QPoint point : points) spot.points[spot.pointCount++] = {point.x(), point.y()};
    // For whole-number points, right and bottom are the greatest coordinates themselves: (0, 0)
    // and (10, 5) give 0, 0, 10, 5.
    const QRect box = points.boundingRect();
    spot.box = {box.left(), box.top(), box.right(), box.bottom()};
    drawing_.pictureFile.hotSpots.push_back(std::move(spot));
  }

  // One factor is enough, because placements scale both axes alike and never turn; mirroring
  // changes only the sign of y.
  double Scale() const { return place_.m11(); }

  Drawing drawing_;
  std::map<std::string, Paint> paints_{{"none", {}}, {"black", {QColor(Qt::black)}}, {"white", {QColor(Qt::white)}}};
  Look look_;
  QTransform place_;
  HostPath folder_;
};

}  // namespace

Drawing ReadDrawing(const HostPath& script) { return DrawingReader().Read(script); }

}  // namespace vorn::tools
