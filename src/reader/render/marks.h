// The marks around a frame's text: ruler, scroll arrows, note mark, and the pointer to a hit or the place marker.
#pragma once

#include <QPainter>

#include "lib/geometry.h"

namespace vorn::reader {

constexpr int kRulerHeight = 22;

// The scroll strip at the window's right edge has a page zone and a line zone at either end.
constexpr int kStripWidth = 13;
constexpr int kPageZoneHeight = 15;
constexpr int kArrowHeight = 28;

constexpr int kPointerSize = 26;

void DrawRuler(QPainter& painter, int width);
void DrawUpArrow(QPainter& painter, Size window);
void DrawDownArrow(QPainter& painter, Size window);
void DrawNoteMark(QPainter& painter, Size window);
// An arrow from the upper left. The text under it stays readable.
void DrawPointer(QPainter& painter, Point tip);

}  // namespace vorn::reader
