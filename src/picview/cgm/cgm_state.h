// What a metafile leaves behind for the next one.
#pragma once

#include <cstdint>
#include <optional>

#include <Qt>

#include "picview/cgm/colour_table.h"
#include "picview/cgm/stroke_font.h"
#include "picview/cgm/transform.h"

namespace vorn::cgm {

// These hold whatever number the metafile gave, named here or not.
enum class InteriorStyle { Hollow = 0, Solid = 1, Empty = 4 };
enum class TextPrecision { String = 0, Character = 1, Stroke = 2 };
enum class HorizontalAlignment { Normal = 0, Centre = 2, Right = 3 };
enum class VerticalAlignment { Normal = 0, Top = 1, Half = 3 };

struct TextAttributes {
  TextPrecision precision = TextPrecision::String;
  uint32_t fontIndex = 0;
  double height = 1.0;
  double expansion = 1.0;
  double spacing = 0.0;
  HorizontalAlignment horizontal = HorizontalAlignment::Normal;
  VerticalAlignment vertical = VerticalAlignment::Normal;
};

struct LoadedStrokeFont {
  uint32_t index = 0;
  StrokeFont font;
};

struct CgmState {
  Transform transform;
  ColourTable colours;
  Qt::PenStyle lineStyle = Qt::SolidLine;
  InteriorStyle interiorStyle = InteriorStyle::Solid;
  TextAttributes text;
  std::optional<LoadedStrokeFont> strokeFont;
};

}  // namespace vorn::cgm
