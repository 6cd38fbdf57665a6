// A drawing as its script describes it: shapes, texts and hot spots. resources/README.md lists the statements.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QPolygonF>

#include "lib/picture/picture_file.h"
#include "platform/dos/host_file.h"

namespace vorn::tools {

struct Paint {
  std::optional<QColor> color;  // None paints nothing.
  bool hatched = false;         // Slanting lines of the colour, on white.
};

enum class Anchor { Left, Centre, Right };

// What is in force when a shape is drawn. A text takes the colour of the fill.
struct Look {
  Paint pen;
  double penWidth = 1;
  Paint fill;
  double fontSize = 16;
  bool bold = false;
  Anchor anchor = Anchor::Left;
};

// Curves are held as many short lines. The y axis points down.
struct Shape {
  enum class Kind { Line, Polygon, Text };

  Kind kind = Kind::Line;
  QPolygonF points;  // Of a text, the one point on its baseline.
  Look look;
  std::string text;
};

struct Drawing {
  Size size;
  int density = 1;  // Pixels of a bitmap to one unit of the drawing.
  std::vector<Shape> shapes;
  PictureFile pictureFile;  // Its hot spots are in units of the drawing.
};

Drawing ReadDrawing(const HostPath& script);

}  // namespace vorn::tools
